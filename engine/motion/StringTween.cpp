// The typing tween: a text shown a character at a time.

#include <cmath>

#include "engine/motion/RichTextCut.h"
#include "engine/motion/Tweens.h"

namespace engine {
namespace {

class StringTween final : public detail::TweenCore {
 public:
  StringTween(std::function<std::string()> get, std::function<void(const std::string&)> set, std::string end,
              bool richText)
      : get_(std::move(get)), set_(std::move(set)), end_(std::move(end)), richText_(richText) {}

  void Capture() override {
    start_ = get_ ? get_() : std::string();
    count_ = VisibleLength(end_, richText_);
    shown_ = static_cast<std::size_t>(-1);
  }
  void Apply(float p, int /*increments*/) override {
    // Whole characters only; a hair of slack so that 15 characters a second
    // shows the 15th at exactly one second.
    double exact = static_cast<double>(p) * static_cast<double>(count_);
    std::size_t k = p >= 1.0f ? count_ : static_cast<std::size_t>(std::floor(exact + 1e-4));
    if (k > count_) k = count_;
    if (k == shown_) return;  // nothing new to show: no text rebuild
    shown_ = k;
    std::string text = VisiblePrefix(end_, k, richText_);
    if (!start_.empty()) text += VisibleSuffix(start_, k, richText_);
    if (set_) set_(text);
  }

 private:
  std::function<std::string()> get_;
  std::function<void(const std::string&)> set_;
  std::string end_;
  bool richText_;
  std::string start_;
  std::size_t count_ = 0;
  std::size_t shown_ = static_cast<std::size_t>(-1);
};

}  // namespace

Tween Tweens::String(std::function<std::string()> get, std::function<void(const std::string&)> set, std::string end,
                     float duration, bool richText) {
  auto core = std::make_shared<StringTween>(std::move(get), std::move(set), std::move(end), richText);
  core->duration = duration > 0 ? duration : 0;
  return Get().Add(std::move(core));
}

}  // namespace engine
