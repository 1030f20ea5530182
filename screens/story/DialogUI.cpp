/*
 * Plays a story's lines one at a time and calls back when they run out. Show picks the story and
 * ShowLine types the line at lineIndex; when the typing completes, ShowTip starts the blinking
 * tip. A tap during typing completes the line, and a tap while the tip shows moves to the next
 * one.
 */
#include "screens/story/DialogUI.h"

#include <string>
#include <utility>

#include "core/CommonTexts.h"
#include "core/controllers/TextTypingExtensions.h"
#include "core/rules/TutorialRules.h"
#include "core/state/DataController.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/motion/RichTextCut.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Text.h"
#include "screens/common/PanelInput.h"
#include "screens/story/StoryTexts.h"

namespace TOLVE {

namespace {
// The continue tip blinks between full and half opacity.
constexpr engine::Color kTipColor{0, 0, 0, 1};
constexpr engine::Color kTipFaded{0, 0, 0, 0.5f};
}  // namespace

void DialogUI::Show(std::function<void()> callback) {
  onDone = std::move(callback);
  lineIndex = 0;
  if (const JuQingData* story = TutorialRules::CurrentStory()) {
    // A copy, so the lines stay the same for this dialog even if the current plot changes
    // meanwhile.
    plot = *story;
  } else {
    // No story for this plot: the dialog passes at once.
    engine::Log::Error("story dialog: the story table has no row for plot " +
                       std::to_string(DataController::Player.currentPlot));
    // An empty plot has no lines, so ShowLine runs the callback and closes right away.
    plot = JuQingData{};
  }
  if (tipText) tipText->Owner()->SetActive(false);
  if (plot.type == DialogType::xlv && nameText) nameText->SetText(std::string(StoryTexts::kSpiritName));
  ShowLine();
}

void DialogUI::ShowLine() {
  if (tipText) tipText->Owner()->SetActive(false);
  // With 3 lines, indexes 0 to 2 are typed and index 3 ends the dialog.
  if (lineIndex < 0 || static_cast<std::size_t>(lineIndex) >= plot.dialogs.size()) {
    // The callback runs before the dialog's own closing begins.
    if (onDone) {
      // Moved out and cleared before the call, so the callback cannot run twice if it leads back
      // here.
      auto callback = std::move(onDone);
      onDone = nullptr;
      callback();
    }
    Close();
    return;
  }
  if (!dialogText) return;
  const std::string& line = plot.dialogs[static_cast<std::size_t>(lineIndex)];
  dialogText->SetText(std::string(Texts::kBlank));
  // The time grows with the visible length, so long and short lines type at the same speed.
  const float seconds = static_cast<float>(engine::VisibleLength(line, true)) / StoryTexts::kDialogCharsPerSecond;
  engine::Ref<DialogUI> self(this);
  lineTween = TextTypingExtensions::TypeText(*dialogText, line, seconds, true);
  lineTween.SetEase(engine::Ease::Linear).OnComplete([self] {
    if (DialogUI* dialog = self.Get()) dialog->ShowTip();
  });
}

void DialogUI::ShowTip() {
  if (!tipText) return;
  // Ends an earlier blink, so two never work on the same colour.
  engine::Tweens::Kill(tipText.Get());
  tipText->Owner()->SetActive(true);
  tipText->SetColor(kTipColor);
  // Repeats without end, one second each way.
  engine::Tweens::ColorTo(*tipText, kTipFaded, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
}

bool DialogUI::TipShown() const { return tipText && tipText->Owner()->ActiveInHierarchy(); }

void DialogUI::OnUpdate(float) {
  if (IsClosing()) return;
  const bool inFront = PanelInput::IsTopmost(*this);
  // A tap counts only if its press began while this dialog was in front; the release of a press
  // made on another popup does not advance the story.
  if (engine::Input::PointerPressedThisFrame()) pressSeen = inFront;
  if (!engine::Input::PointerReleasedThisFrame()) return;
  const bool tapped = pressSeen && inFront;
  pressSeen = false;
  if (!tapped) return;
  if (TipShown()) {
    lineIndex += 1;
    ShowLine();
  } else if (lineTween.IsActive()) {
    // The whole line shows, and its completion shows the tip.
    lineTween.Complete();
  }
}

void DialogUI::OnDestroy() {
  // Stops the typing, so it does not go on writing to the text after the dialog is gone.
  lineTween.Kill();
  Popup::OnDestroy();
}


}  // namespace TOLVE
