#pragma once
// SceneReloader: loads the running scene again from disk when asked (a key) and, when watching, whenever a
// file under the assets folder changes, so data can be tuned while the game runs. A reload that meets bad
// data keeps the running scene and holds the loader's message until a later reload succeeds.
#include <memory>
#include <string>

namespace sb {

class FileWatch;
class Runtime;

class SceneReloader {
 public:
  SceneReloader(Runtime& rt, bool watch);
  ~SceneReloader();
  SceneReloader(const SceneReloader&) = delete;
  SceneReloader& operator=(const SceneReloader&) = delete;

  // Call between frames. Returns true when the scene was loaded afresh.
  bool reload();
  // Call between frames; looks at the files at most every kWatchInterval seconds of realNow.
  bool poll(double realNow);

  bool watching() const { return static_cast<bool>(watch_); }
  const std::string& error() const { return error_; }  // "" once a reload succeeds

  static constexpr double kWatchInterval = 0.5;

 private:
  Runtime& rt_;
  std::unique_ptr<FileWatch> watch_;
  double nextLook_ = 0;
  std::string error_;
};

}  // namespace sb
