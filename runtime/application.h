// The application's lifecycle as the game sees it: activate and deactivate
// (of the application and of the stage), the device's back key, exit,
// keep-awake, the processor architecture, the device's languages, and the
// invoke event at launch.
// The platform raises the events; the game listens.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/display_object.h"
#include "runtime/handle.h"
#include "runtime/player_files.h"

namespace rt {

enum class AppEvent { Activate, Deactivate, StageActivate, StageDeactivate, BackKey, Invoke, Exiting };

const char* appEventName(AppEvent e);

// What the platform does for the application.
class ApplicationHost {
 public:
  virtual ~ApplicationHost() = default;
  virtual void exit() = 0;
  virtual void setKeepAwake(bool on) = 0;
  // Reports and saved games as files; nullptr where the platform keeps none.
  virtual PlayerFiles* playerFiles() { return nullptr; }
};

class Application {
 public:
  explicit Application(std::string architecture) : architecture_(std::move(architecture)) {}

  void setHost(ApplicationHost* host) { host_ = host; }
  // "ARM" on ARM processors, as the runtime names it; "x86", "x64", ... otherwise.
  const std::string& architecture() const { return architecture_; }
  void setArchitecture(std::string arch) { architecture_ = std::move(arch); }
  // The languages the device asks for, most wanted first, in its own forms (`de_AT.UTF-8`,
  // `pt-BR`): rt::pickLanguage reads them. Empty (a headless run): English.
  const std::vector<std::string>& deviceLanguages() const { return deviceLanguages_; }
  void setDeviceLanguages(std::vector<std::string> forms) { deviceLanguages_ = std::move(forms); }

  // Same key twice: no effect. A listener owned by a clip is dropped once the clip is destroyed.
  bool addListener(AppEvent e, ListenerKey key, std::function<void()> fn, Handle<DisplayObject> owner = {});
  bool removeListener(AppEvent e, const ListenerKey& key);

  // Raised by the platform, on the game's thread.
  void raise(AppEvent e);

  void exit();
  void setKeepAwake(bool on);
  PlayerFiles* playerFiles() { return host_ ? host_->playerFiles() : nullptr; }
  bool keepAwake() const { return keepAwake_; }
  bool exitRequested() const { return exitRequested_; }

 private:
  struct Entry {
    AppEvent event;
    ListenerKey key;
    std::shared_ptr<std::function<void()>> fn;
    Handle<DisplayObject> owner;
    bool owned = false;
  };
  std::vector<Entry> entries_;
  std::string architecture_;
  std::vector<std::string> deviceLanguages_;
  ApplicationHost* host_ = nullptr;
  bool keepAwake_ = false;
  bool exitRequested_ = false;
};

}  // namespace rt
