/*
 * Runs the narration as a chain: OnShow starts the typing tween, its completion calls ShowTip,
 * OnUpdate waits for a tap and calls Leave, and the end of the fade calls Finish. The active tip
 * object doubles as the sign that a tap counts, so OnUpdate does nothing while the line is typing.
 */
#include "screens/story/FirstLoadingUI.h"

#include <string>

#include "core/CommonTexts.h"
#include "core/controllers/GameController.h"
#include "core/controllers/TextTypingExtensions.h"
#include "core/rules/TutorialRules.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/motion/RichTextCut.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Text.h"
#include "screens/common/PanelInput.h"
#include "screens/story/StoryTexts.h"

namespace TOLVE {

namespace {
constexpr float kFadeSeconds = 2.0f;
}  // namespace

void FirstLoadingUI::OnShow() {
  leaving = false;
  if (tipTxt) tipTxt->Owner()->SetActive(false);
  if (!dialogTxt) return;
  dialogTxt->Owner()->SetActive(true);
  dialogTxt->SetText(std::string(Texts::kBlank));

  std::string line;
  if (const std::string* opening = TutorialRules::OpeningLine()) {
    line = *opening;
  } else {
    engine::Log::Error("first-run narration: the story table has no opening line");
  }
  // Duration grows with the visible length: 40 characters take 40 * 0.125 = 5 s, and a missing
  // opening line takes 0.
  const float seconds = static_cast<float>(engine::VisibleLength(line, true)) * StoryTexts::kNarrationSecondsPerChar;
  engine::Ref<FirstLoadingUI> self(this);
  typing = TextTypingExtensions::TypeText(*dialogTxt, std::move(line), seconds, true);
  typing.SetEase(engine::Ease::Linear).OnComplete([self] {
    if (FirstLoadingUI* narration = self.Get()) narration->ShowTip();
  });
}

void FirstLoadingUI::ShowTip() {
  if (!tipTxt) return;
  tipTxt->Owner()->SetActive(true);
  engine::Tweens::ColorTo(*tipTxt, engine::Color::White(), 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
}

void FirstLoadingUI::OnUpdate(float) {
  // Leave sets the flag before its fade starts, so another tap during those two seconds cannot
  // start a second fade.
  if (leaving || IsClosing() || !tipTxt || !tipTxt->Owner()->ActiveInHierarchy()) return;
  // A finger held down from before counts as soon as the tip shows.
  if (!engine::Input::PointerDownThisFrame()) return;
  if (!PanelInput::IsTopmost(*this)) return;
  Leave();
}

void FirstLoadingUI::Leave() {
  leaving = true;
  if (tipTxt) tipTxt->Owner()->SetActive(false);
  engine::Ref<FirstLoadingUI> self(this);
  auto finish = [self] {
    if (FirstLoadingUI* narration = self.Get()) narration->Finish();
  };
  // With no text to fade there is no tween to wait for, so the ending runs at once.
  if (!dialogTxt) {
    finish();
    return;
  }
  engine::Tweens::Fade(*dialogTxt, 0.0f, kFadeSeconds).SetEase(engine::Ease::Linear).OnComplete(std::move(finish));
}

void FirstLoadingUI::Finish() {
  // Keeps the plot step and the main screen from being triggered again once this panel is closing.
  if (IsClosing()) return;
  TutorialRules::FinishNarration();
  if (GameController* gc = GameController::Instance()) {
    gc->OpenGameUI();
  } else {
    engine::Log::Error("first-run narration: no scene controller to open the main screen");
  }
  Close();
}


}  // namespace TOLVE
