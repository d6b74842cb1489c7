#pragma once

// Game: the life cycle both hosts drive. Creation and enabled hooks run in the constructor; the
// start-up passes run once before the first frame's ticks; each Frame delivers the input queued
// since the last frame, runs the per-frame ticks, then the due routines, then retires the floating
// texts whose time ran out.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/house_ad_service.h"
#include "core/json.h"
#include "core/platform.h"
#include "persistence/player_data.h"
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
  // Forgets the element changes of the frame, for a host that draws nothing.
  void DropChanges();

  // --- What a host reads and runs besides input ---
  // The game clock of the current frame.
  const GameClock& clock() const { return scene_->clock; }
  // Every element as a dump writes it (name, then its properties), or only the named ones; false,
  // with the reason, when a name is not an element.
  bool WriteElementsJson(JsonWriter& out, const std::vector<std::string>& names,
                         std::string& error) const;
  // The running game as the save record holds it (saveTime is left to the caller).
  PlayerData State() const;
  // Runs a command of the scene's table by name, with the named element as its argument (a
  // toggle's) or none when the name is empty. Returns "" or why it could not run.
  std::string RunCommand(std::string_view command, std::string_view argumentElement = {});
  // A save file the player chose: both save files take it and the game loads it now, or, for a
  // host that restarts the game on it (loadNow false), writes nothing more until then. Returns ""
  // or the message the game shows (a file that does not read as a save changes nothing).
  std::string ImportSave(std::span<const uint8_t> bytes, bool loadNow = true);
  // A host whose storage finishes writes later reports each one's outcome here.
  void WriteOutcome(std::string_view path, bool stored);
  // Another copy of the game takes the files over: both are saved one last time, then nothing.
  void SaveAndStop();
  // A message for the player from the host, shown like the game's own messages about its files.
  void ShowHostMessage(std::string text);
  // Every floating text spawned from now on is also recorded in `log` (headless hosts).
  void RecordFloatingTexts(std::vector<FloatRecord>* log);
  // Puts the house advertisement's overlay into the element tree, on the game clock; before the
  // first frame, so that the start-up passes find the service ready to initialise.
  void AttachAds(HouseAdService& ads);
  // docs/controls.md with its controls tables regenerated from the scene's bindings.
  std::string UpdateControlsDoc(std::string_view doc) const;

  // The scene itself, for tests and benchmarks that look inside; hosts use the calls above.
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
