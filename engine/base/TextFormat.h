#pragma once
// Positional text formats: "{0} of {1}" with arguments given as texts.
// "{{" and "}}" stand for literal braces. A placeholder without an argument
// is left as it stands.

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

std::string FormatText(std::string_view format, std::span<const std::string_view> args);

namespace detail {
template <class A>
std::string FormatArgument(const A& a) {
  if constexpr (std::is_convertible_v<A, std::string_view>) {
    return std::string(std::string_view(a));
  } else if constexpr (requires { a.ToString(); }) {
    return std::string(a.ToString());
  } else {
    return std::to_string(a);
  }
}
}  // namespace detail

// Format("{0}/{1}", 3, "x"): arguments are texts, numbers, or anything with
// a ToString().
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatText(format, {});
  } else {
    std::string texts[] = {detail::FormatArgument(args)...};
    std::string_view views[sizeof...(Args)];
    for (std::size_t i = 0; i < sizeof...(Args); ++i) views[i] = texts[i];
    return FormatText(format, std::span<const std::string_view>(views, sizeof...(Args)));
  }
}

}  // namespace engine
