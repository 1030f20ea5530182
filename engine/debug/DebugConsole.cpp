/*
 * Builds a scrollable log window the first time it is shown, then keeps a small pool of text rows
 * placed over the lines in view. While the window is open, OnUpdate runs Refresh and then Place,
 * in that order: Refresh replaces lines_ and settles the scroll offset, and Place turns that
 * offset into row positions, texts and colours. The two share lastOffset_, which Place uses to
 * skip frames where nothing moved and which Refresh resets to make it run.
 */
#include "engine/debug/DebugConsole.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FramePacing.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr float kHeaderHeight = 110;
constexpr float kPadding = 24;

SceneObject* Stretched(const char* name, SceneObject* parent) {
  SceneObject* o = SceneObject::Create(name, parent);
  o->GetTransform().StretchToParent();
  return o;
}

}  // namespace

Color DebugConsole::LevelColor(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return Color::Rgb8(150, 150, 165);
    case LogLevel::Info: return Color::Rgb8(235, 235, 240);
    case LogLevel::Warning: return Color::Rgb8(255, 196, 64);
    case LogLevel::Error: return Color::Rgb8(255, 92, 92);
  }
  // Reached when the value matches none of the four cases, such as a number cast to LogLevel.
  return Color::White();
}

bool DebugConsole::IsShown() const {
  SceneObject* w = window_.Get();
  return w && w->ActiveSelf();
}

void DebugConsole::Show() {
  if (!window_) Build();
  window_->SetActive(true);
  window_->SetAsLastSibling();  // above every panel on this canvas
  // Forced, because OnUpdate leaves lines_ alone while the window is hidden, and because the reset
  // of lastOffset_ is wanted even when no line was logged since.
  Refresh(true);
  if (ScrollView* s = scroll_.Get()) s->SetNormalizedPosition(0);  // newest lines in view
  Place();
}

void DebugConsole::Hide() {
  if (SceneObject* w = window_.Get()) w->SetActive(false);
}

void DebugConsole::Build() {
  SceneObject* window = Stretched("DebugConsoleWindow", Owner());
  window_ = Ref<SceneObject>(window);
  // A dark sheet that also keeps touches from reaching what is beneath.
  window->AddComponent<Image>()->SetColor({0.03f, 0.03f, 0.06f, 0.92f});

  SceneObject* header = SceneObject::Create("Header", window);
  Transform& ht = header->GetTransform();
  ht.SetAnchors({0, 1}, {1, 1});
  ht.SetPivot({0.5f, 1});
  ht.SetSizeDelta({0, kHeaderHeight});
  header->AddComponent<Image>()->SetColor(Color::Rgb8(40, 34, 78));

  SceneObject* title = Stretched("Title", header);
  // The title is 2 * 24 + 200 = 248 narrower than the header and sits 100 left of centre, which
  // leaves 24 free on the left and 224 on the right. The close button takes 180 + 24 = 204 of
  // that.
  title->GetTransform().SetSizeDelta({-2 * kPadding - 200, 0});
  title->GetTransform().SetAnchoredPosition({-100, 0});
  Text* titleText = title->AddComponent<Text>();
  titleText->SetText("Debug log");
  titleText->SetFontSize(40);
  titleText->SetBold(true);
  titleText->SetAlignment(Alignment::MiddleLeft);

  SceneObject* close = SceneObject::Create("Close", header);
  Transform& ct = close->GetTransform();
  ct.SetAnchors({1, 0.5f}, {1, 0.5f});
  ct.SetPivot({1, 0.5f});
  ct.SetSizeDelta({180, 76});
  ct.SetAnchoredPosition({-kPadding, 0});
  close->AddComponent<Image>()->SetColor(Color::Rgb8(120, 52, 60));
  // The listener holds a Ref and not a bare this, so a click that comes after the console is
  // destroyed does nothing.
  Ref<DebugConsole> self(this);
  close->AddComponent<Button>()->AddListener([self] {
    if (DebugConsole* c = self.Get()) c->Hide();
  });
  SceneObject* label = Stretched("Label", close);
  Text* closeText = label->AddComponent<Text>();
  closeText->SetText("Close");
  closeText->SetFontSize(34);
  closeText->SetRaycastTarget(false);

  SceneObject* view = Stretched("Lines", window);
  // The view is 110 + 24 = 134 shorter than the window and its centre sits 55 lower, so 12 stays
  // free below the header and 12 at the bottom edge.
  view->GetTransform().SetSizeDelta({-2 * kPadding, -kHeaderHeight - kPadding});
  view->GetTransform().SetAnchoredPosition({0, -(kHeaderHeight) / 2});
  ScrollView* scroll = view->AddComponent<ScrollView>();
  scroll_ = Ref<ScrollView>(scroll);
  SceneObject* content = SceneObject::Create("Content", view);
  content_ = Ref<SceneObject>(content);
  scroll->SetContent(content);
}

void DebugConsole::Refresh(bool force) {
  // Read before the lines are copied: a line logged in between leaves seenSequence_ behind, so the
  // next Refresh copies again and does not miss it.
  const std::uint64_t last = Log::LastSequence();
  if (!force && last == seenSequence_) return;
  // Following the newest lines when the view is at the bottom.
  ScrollView* scroll = scroll_.Get();
  // Measured before the content height changes below, since the new height shifts what the
  // normalized position means. A missing scroll view counts as being at the bottom.
  const bool atBottom = !scroll || scroll->NormalizedPosition() <= 0.001f;
  const std::uint64_t oldFront = lines_.empty() ? 0 : lines_.front().sequence;
  const float oldOffset = scroll ? scroll->ScrollOffset() : 0;
  lines_ = Log::Lines();
  seenSequence_ = last;
  if (SceneObject* content = content_.Get()) {
    content->GetTransform().SetHeight(static_cast<float>(lines_.size()) * kRowHeight);
  }
  if (scroll && atBottom) {
    scroll->SetNormalizedPosition(0);
  } else if (scroll && oldFront > 0 && !lines_.empty() && lines_.front().sequence > oldFront) {
    // The oldest lines left the log: the lines in view move up as many rows.
    const auto dropped = static_cast<float>(lines_.front().sequence - oldFront);
    // With the front going from sequence 101 to 111, ten rows are gone, so an offset of 2000
    // becomes 2000 - 10 * 36 = 1640 and the same lines stay under the reader's eye.
    scroll->SetScrollOffset(oldOffset - dropped * kRowHeight);
  }
  lastOffset_ = -1;  // rows show other lines now
}

void DebugConsole::Place() {
  ScrollView* scroll = scroll_.Get();
  SceneObject* content = content_.Get();
  if (!scroll || !content) return;
  const float offset = scroll->ScrollOffset();
  const float viewHeight = scroll->GetTransform().Size().y;
  if (offset == lastOffset_ && viewHeight == lastViewHeight_) return;
  lastOffset_ = offset;
  lastViewHeight_ = viewHeight;

  // The extra row covers a view that cuts a line at both ends: 72 high gives ceil(2) + 1 = 3 rows,
  // and at offset 18 three lines do show. The pool grows with the view but does not shrink.
  const std::size_t needed = static_cast<std::size_t>(std::ceil(viewHeight / kRowHeight)) + 1;
  while (rows_.size() < needed) {
    SceneObject* row = SceneObject::Create("Row", content);
    Transform& t = row->GetTransform();
    t.SetAnchors({0, 1}, {1, 1});
    t.SetPivot({0, 1});
    t.SetSizeDelta({0, kRowHeight});
    Text* text = row->AddComponent<Text>();
    text->SetFontSize(kFontSize);
    text->SetWrap(false);
    text->SetRichText(false);  // log lines show as written
    text->SetAlignment(Alignment::MiddleLeft);
    rows_.emplace_back(text);
  }
  firstVisible_ = static_cast<std::size_t>(std::max(0.0f, std::floor(offset / kRowHeight)));
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    Text* text = rows_[i].Get();
    if (!text) continue;
    const std::size_t line = firstVisible_ + i;
    SceneObject* row = text->Owner();
    // Rows past the last line are switched off and kept for later; VisibleRows tells them apart by
    // that flag.
    if (line >= lines_.size()) {
      row->SetActive(false);
      continue;
    }
    row->SetActive(true);
    row->GetTransform().SetAnchoredPosition({0, -static_cast<float>(line) * kRowHeight});
    if (text->GetText() != lines_[line].text) text->SetText(lines_[line].text);
    Color c = LevelColor(lines_[line].level);
    if (text->GetColor() != c) text->SetColor(c);
  }
}

void DebugConsole::OnUpdate(float) {
  // While hidden this also stops asking for frames, so a closed console does not keep the game
  // drawing.
  if (!IsShown()) return;
  Refresh(false);
  Place();
  // New log lines show within a tenth of a second while it is open.
  FramePacing::RequestFrameIn(0.1);
}

std::vector<Text*> DebugConsole::VisibleRows() const {
  std::vector<Text*> out;
  for (const auto& r : rows_) {
    Text* t = r.Get();
    if (t && t->Owner()->ActiveSelf()) out.push_back(t);
  }
  return out;
}

void DebugConsole::OnDestroy() { rows_.clear(); }

}  // namespace engine
