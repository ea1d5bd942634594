#pragma once

#include <cstddef>
#include <string_view>

namespace platform::di {

// The parameters of the constructor the container calls, declared beside it:
//   LevelSave(SignalBus& bus, LevelSaveLoader& loader, SoundManager* sound);
//   using Inject = platform::di::Args<SignalBus&, LevelSaveLoader&, SoundManager*>;
// A binding of such a class needs no factory. A reference is required, a pointer is optional
// (null when nothing answers), any other type is a copy of what its binding holds, and
// `Container&` is the container that holds the binding. Id<"name", P> reads the binding of
// that name the same way. The build fails when no constructor takes the list.
template <class... P>
struct Args {};

// A binding name usable as a template argument: Id<"LevelNumber", int>, or Id<kName, ...>
// with `static constexpr char kName[] = "..."`.
template <std::size_t N>
struct Name {
  constexpr Name(const char (&text)[N]) {  // NOLINT: implicit, so a literal reads as a name
    for (std::size_t i = 0; i < N; ++i) chars[i] = text[i];
  }
  constexpr std::string_view View() const { return {chars, N - 1}; }
  char chars[N]{};
};

template <Name N, class P>
struct Id {
  static constexpr std::string_view name = N.View();
};

}  // namespace platform::di
