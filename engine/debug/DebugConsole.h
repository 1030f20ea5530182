#pragma once
// The in-game debug console: a window over the UI that lists every log line
// since the process started (the log keeps the latest few thousand), one row
// a line, coloured by level (debug grey, info white, warnings amber, errors
// red), scrollable, following new lines while it is scrolled to the bottom.
// Shown and hidden by call (and by its close button).
//
// Put it on the canvas object of the UI root; its window is built the first
// time it is shown and drawn above everything else on that canvas. Only the
// rows in view exist, so a full log costs no more than a short one.

#include <cstdint>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class ScrollView;
class Text;

class DebugConsole : public Component {
 public:
  static constexpr float kRowHeight = 36;
  static constexpr float kFontSize = 26;

  void Show();
  void Hide();
  void Toggle() { IsShown() ? Hide() : Show(); }
  bool IsShown() const;

  // The colour a level's lines are shown in.
  static Color LevelColor(LogLevel level);

  // The lines listed now (oldest first) and the first one in view.
  std::size_t LineCount() const { return lines_.size(); }
  std::size_t FirstVisibleLine() const { return firstVisible_; }
  // The rows on screen: the texts showing lines FirstVisibleLine() onwards.
  std::vector<Text*> VisibleRows() const;
  ScrollView* Scroll() const { return scroll_.Get(); }

 protected:
  void OnUpdate(float dt) override;
  void OnDestroy() override;

 private:
  void Build();
  void Refresh(bool force);
  void Place();

  Ref<SceneObject> window_;
  Ref<ScrollView> scroll_;
  Ref<SceneObject> content_;
  std::vector<Ref<Text>> rows_;
  std::vector<LogLine> lines_;
  std::uint64_t seenSequence_ = 0;
  std::size_t firstVisible_ = 0;
  float lastOffset_ = -1;
  float lastViewHeight_ = -1;
};

}  // namespace engine
