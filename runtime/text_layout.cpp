#include "runtime/text_layout.h"

namespace rt {

std::vector<std::string> layoutLines(const std::string& text, bool wrap, double width, const MeasureText& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find_first_of("\n\r", start);
    std::string para = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!wrap) {
      lines.push_back(para);
    } else {
      // Greedy wrap at spaces; a word wider than the box gets a line of its own.
      std::string line;
      size_t i = 0;
      while (i <= para.size()) {
        size_t sp = para.find(' ', i);
        std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
        std::string tryLine = line.empty() ? word : line + " " + word;
        if (!line.empty() && measure(tryLine) > width) {
          lines.push_back(line);
          line = word;
        } else {
          line = tryLine;
        }
        if (sp == std::string::npos) break;
        i = sp + 1;
      }
      lines.push_back(line);
    }
    if (end == std::string::npos) break;
    // "\r\n" is one break.
    start = (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? end + 2 : end + 1;
  }
  return lines;
}

}  // namespace rt
