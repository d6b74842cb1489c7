#include "scene/game.h"

#include "core/view_json.h"
#include "persistence/live_state.h"
#include "persistence/nrbf_reader.h"
#include "scene/controls_doc.h"

namespace ss {

Game::Game(Platform& platform) : scene_(std::make_unique<Scene>(platform)) {
  scene_->Awake();
  scene_->OnEnable();
}

Game::~Game() = default;

void Game::Start() {
  if (started_) {
    return;
  }
  started_ = true;
  scene_->StartPasses();
}

void Game::Frame(float gameTimeSeconds) {
  if (closed_) {
    return;
  }
  scene_->clock.SetFrameTime(gameTimeSeconds);
  Start();
  // Input first: taps and pointer events become commands, focus changes run their hooks.
  // Swapped with a second list, so both keep their capacity from frame to frame.
  delivering_.clear();
  delivering_.swap(queue_);
  for (const QueuedInput& input : delivering_) {
    Deliver(input);
  }
  scene_->input.backKeyDown = backPending_;
  backPending_ = false;
  scene_->Tick();
  scene_->input.backKeyDown = false;
  scene_->routines.RunFrame();
  scene_->view.DestroyExpired(gameTimeSeconds);
  scene_->AfterFrame();
}

void Game::Deliver(const QueuedInput& input) {
  switch (input.type) {
    case QueuedInput::Type::Press:
      // A panel may have closed since the tap was queued; then the tap finds nothing to press.
      if (WhyUnreachable(input.element).empty()) {
        scene_->view.Find(input.element)->Click();
      }
      break;
    case QueuedInput::Type::Pointer:
      if (Element* e = scene_->view.Find(input.element)) {
        e->Pointer(input.pointer);
      }
      break;
    case QueuedInput::Type::Focus:
      scene_->OnFocus(input.focus);
      break;
  }
}

std::string Game::WhyUnreachable(std::string_view elementName) const {
  const Element* e = scene_->view.Find(elementName);
  if (e == nullptr) {
    return "no element named '" + std::string(elementName) + "'";
  }
  if (e->Kind() != ElementKind::Button) {
    return "'" + std::string(elementName) + "' is not a button";
  }
  for (const Element* a = e; a != nullptr; a = a->Parent()) {
    if (!a->ActiveSelf()) {
      return "'" + std::string(elementName) + "' is not reachable: '" + a->Name() + "' is inactive";
    }
    if (a->Kind() == ElementKind::Canvas && !a->Drawing()) {
      return "'" + std::string(elementName) + "' is not reachable: panel '" + a->Name() +
             "' is not showing";
    }
  }
  return scene_->modalPanels.Blocker(*e);
}

bool Game::Press(std::string_view elementName) {
  // The start-up passes hide every panel; a tap before the first frame is judged by the screen
  // that frame shows, not accepted now and dropped then.
  Start();
  if (!WhyUnreachable(elementName).empty()) {
    return false;
  }
  queue_.push_back({QueuedInput::Type::Press, std::string(elementName)});
  return true;
}

bool Game::Pointer(std::string_view elementName, PointerEvent event) {
  // A finger can leave or lift from a button whose panel just closed; only a press needs reach.
  Start();
  const Element* e = scene_->view.Find(elementName);
  if (e == nullptr || e->Kind() != ElementKind::Button ||
      (event == PointerEvent::Down && !WhyUnreachable(elementName).empty())) {
    return false;
  }
  queue_.push_back({QueuedInput::Type::Pointer, std::string(elementName), event});
  return true;
}

void Game::BackKey() {
  backPending_ = true;
}

void Game::Focus(bool hasFocus) {
  queue_.push_back({QueuedInput::Type::Focus, {}, PointerEvent::Down, hasFocus});
}

void Game::Close() {
  if (closed_) {
    return;
  }
  closed_ = true;
  scene_->OnClose();
}

std::string Game::TreeJson() const {
  return ss::TreeJson(scene_->view);
}

const std::string& Game::TakeChangesJson() {
  ss::TakeChangesJson(scene_->view, changes_);
  return changes_.str();
}

void Game::DropChanges() {
  scene_->view.ClearChanges();
}

bool Game::WriteElementsJson(JsonWriter& out, const std::vector<std::string>& names,
                             std::string& error) const {
  auto write = [&out](const Element& e) {
    out.Key(e.Name());
    out.BeginObject();
    WriteElementProperties(out, e);
    out.EndObject();
  };
  out.BeginObject();
  if (names.empty()) {
    scene_->view.ForEach([&](Element& e) { write(e); });
  }
  for (const std::string& name : names) {
    const Element* e = scene_->view.Find(name);
    if (e == nullptr) {
      error = "no element named '" + name + "'";
      return false;
    }
    write(*e);
  }
  out.EndObject();
  return true;
}

PlayerData Game::State() const {
  return CollectPlayerData(scene_->live);
}

std::string Game::RunCommand(std::string_view command, std::string_view argumentElement) {
  auto found = scene_->commands.find(command);
  if (found == scene_->commands.end()) {
    return "no command '" + std::string(command) + "'";
  }
  Element* argument = nullptr;
  if (!argumentElement.empty()) {
    argument = scene_->view.Find(argumentElement);
    if (argument == nullptr) {
      return "no element named '" + std::string(argumentElement) + "'";
    }
  }
  found->second(argument);
  return {};
}

std::string Game::ImportSave(std::span<const uint8_t> bytes, bool loadNow) {
  // The game an import replaces is kept as a snapshot too (a file that is no save changes nothing).
  if (bytes.size() <= SaveLoad::kMaxSaveBytes && ReadPlayerData(bytes).ok()) {
    scene_->snapshots.TakeBeforeImport();
  }
  return scene_->saveLoad.ImportSave(bytes, loadNow);
}

void Game::WriteOutcome(std::string_view path, bool stored) {
  scene_->saveLoad.WriteOutcome(path, stored);
}

void Game::SaveAndStop() {
  scene_->saveLoad.SaveAndStop();
}

void Game::ShowHostMessage(std::string text) {
  scene_->saveLoad.ShowMessage(std::move(text));
}

void Game::RecordFloatingTexts(std::vector<FloatRecord>* log) {
  scene_->scrollingScore.spawnLog = log;
}

void Game::AttachAds(HouseAdService& ads) {
  ads.Attach(scene_->view, scene_->clock);
}

std::string Game::UpdateControlsDoc(std::string_view doc) const {
  return ss::UpdateControlsDoc(doc, *scene_);
}

}  // namespace ss
