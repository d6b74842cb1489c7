#pragma once

// Game: the life cycle both hosts drive. Creation and enabled hooks run in the constructor; the
// start-up passes run once before the first frame's ticks; each Frame delivers the input queued
// since the last frame, runs the per-frame ticks, then the due routines, then retires the floating
// texts whose time ran out.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.h"
#include "core/platform.h"
#include "scene/scene.h"

namespace ss {

class Game {
 public:
  explicit Game(Platform& platform);
  ~Game();

  void Start();
  void Frame(float gameTimeSeconds);

  // Queues a tap on a button for the next frame. Fails (with a reason) when there is no such
  // button or a player could not reach it: it or an ancestor is inactive, or it sits on a canvas
  // panel that is not drawing.
  bool Press(std::string_view elementName);
  bool Pointer(std::string_view elementName, PointerEvent event);
  std::string WhyUnreachable(std::string_view elementName) const;

  void BackKey();
  void Focus(bool hasFocus);
  // The game closes: the close hooks run once; later frames do nothing.
  void Close();
  bool Closed() const { return closed_; }

  std::string TreeJson() const;
  // What changed since the last call ("" when nothing did), in a buffer the game reuses: valid
  // until the next call.
  const std::string& TakeChangesJson();

  Scene& scene() { return *scene_; }
  const Scene& scene() const { return *scene_; }

 private:
  struct QueuedInput {
    enum class Type { Press, Pointer, Focus } type;
    std::string element;
    PointerEvent pointer = PointerEvent::Down;
    bool focus = false;
  };
  void Deliver(const QueuedInput& input);

  std::unique_ptr<Scene> scene_;
  std::vector<QueuedInput> queue_;
  std::vector<QueuedInput> delivering_;
  JsonWriter changes_;
  bool started_ = false;
  bool backPending_ = false;
  bool closed_ = false;
};

}  // namespace ss
