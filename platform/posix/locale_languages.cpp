#include "platform/posix/locale_languages.h"

#include <sstream>

namespace plat {

std::vector<std::string> localeLanguages(const std::function<const char*(const char*)>& variable) {
  std::string messages;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = variable(name);
    if (v && *v) {
      messages = v;
      break;
    }
  }
  if (messages.empty()) return {};
  std::vector<std::string> forms;
  // gettext heeds LANGUAGE only for a locale that is not the plain C one.
  const std::string plain = messages.substr(0, messages.find('.'));
  if (plain != "C" && plain != "POSIX") {
    if (const char* list = variable("LANGUAGE")) {
      std::istringstream in(list);
      for (std::string form; std::getline(in, form, ':');)
        if (!form.empty()) forms.push_back(form);
    }
  }
  forms.push_back(messages);
  return forms;
}

}  // namespace plat
