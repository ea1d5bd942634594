// SDL2's browser audio calls these emscripten helpers without asking for them.
mergeInto(LibraryManager.library, {
  qw_sdl_audio_helpers__deps: ["$autoResumeAudioContext", "$dynCall"],
  qw_sdl_audio_helpers: function () {},
});
