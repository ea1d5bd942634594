/*
 * Synthesises short sound effects and a looping piece of music from sums of sine waves, then
 * encodes them as Ogg Vorbis. Notes are plain descriptions that Render mixes into a buffer of
 * doubles; Normalised scales the finished mix to a fixed peak, and WriteOgg encodes the floats.
 * Effects use a straight buffer with a little room at the end, while the music uses a ring so that
 * notes and echoes cross the loop point. Random numbers shape the music alone, drawn in a fixed
 * order, so the seed decides the tune.
 */
#include "tools/Sounds.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "tools/Rng.h"
#include "tools/ToolError.h"

namespace tools {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr float kEffectPeak = 0.5f;  // -6 dBFS
constexpr float kMusicPeak = 0.45f;  // a little under the effects
// Seconds per beat at 75 bpm: 0.8, which makes a four-beat bar 3.2 s.
constexpr double kBeat = 60.0 / 75.0;
constexpr int kBars = 20;

// Equal temperament around note 69 = 440 Hz: each 12 steps double the frequency, so 81 gives 880
// Hz.
double Midi(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// One enveloped note. Every note starts and ends at zero so nothing clicks where it joins.
struct Note {
  // The designated initialisers below must name fields in the order declared here, so moving a
  // field breaks them.
  double freq = 440.0;
  double freqEnd = 0.0;  // glide target; 0 keeps the pitch
  double glide = 0.0;    // seconds to reach freqEnd
  double start = 0.0;
  double length = 0.3;
  double amp = 1.0;
  double attack = 0.005;
  double decay = 0.0;  // exponential time constant; 0 sustains
  double release = 0.05;
  // Amplitude of each harmonic, the fundamental first: {1.0, 0.0, 0.15} sounds the first and third
  // and leaves the second silent.
  std::vector<double> partials{1.0};
  double detune = 1.0;  // frequency factor of the pad's second voice; 1 has no second voice
};

// Gain at `t` seconds into the note: a sine-squared rise, times the decay, times a sine-squared
// fall. Halfway through the attack the rise is sin²(45°) = 0.5. The decay runs from the note's
// start, not from the end of the attack.
double Envelope(const Note& n, double t) {
  double e = 1.0;
  if (t < n.attack) e = std::pow(std::sin(0.5 * std::numbers::pi * t / n.attack), 2.0);
  if (n.decay > 0) e *= std::exp(-t / n.decay);
  // Rounding to whole samples can put the last `t` just past the length; the clamp to 0 below then
  // holds the gain at zero instead of letting it rise again.
  const double fromEnd = n.length - t;
  if (fromEnd < n.release)
    e *= std::pow(std::sin(0.5 * std::numbers::pi * std::max(fromEnd, 0.0) / n.release), 2.0);
  return e;
}

// Adds the note into `out`. With `wrap` the buffer is a ring: what runs past the end continues
// at the start, which is what makes the music loop without a seam.
void Render(const Note& n, std::vector<double>& out, bool wrap) {
  const long size = static_cast<long>(out.size());
  const long first = std::lround(n.start * kSoundRate);
  const long count = std::lround(n.length * kSoundRate);
  // Harmonics at or above 0.45 of the sample rate (9922.5 Hz) are dropped, since those past half
  // the rate would fold back as false lower tones.
  const double nyquist = 0.45 * kSoundRate;
  // Phase is accumulated sample by sample because the frequency may glide; sin(2πft) with a
  // changing f would give the wrong pitch. Wrapping it at 2π is inaudible because harmonics
  // multiply it by whole numbers.
  double phase = 0.0;
  double phase2 = 0.0;
  for (long i = 0; i <= count; ++i) {
    const double t = static_cast<double>(i) / kSoundRate;
    double f = n.freq;
    if (n.freqEnd > 0 && n.glide > 0)
      f = n.freq * std::pow(n.freqEnd / n.freq, std::min(t / n.glide, 1.0));
    double v = 0.0;
    for (std::size_t k = 0; k < n.partials.size(); ++k) {
      const double h = static_cast<double>(k + 1);
      if (h * f >= nyquist) break;
      v += n.partials[k] * std::sin(h * phase);
      if (n.detune != 1.0) v += n.partials[k] * std::sin(h * phase2);
    }
    // Two voices were summed, so halving keeps a detuned note no louder than a single one.
    if (n.detune != 1.0) v *= 0.5;
    long at = first + i;
    // The second modulo handles notes that start before zero: C++ keeps the sign, so -13230 % size
    // is still negative until `size` is added.
    if (wrap) at = ((at % size) + size) % size;
    if (at >= 0 && at < size) out[static_cast<std::size_t>(at)] += n.amp * Envelope(n, t) * v;
    phase = std::fmod(phase + kTwoPi * f / kSoundRate, kTwoPi);
    phase2 = std::fmod(phase2 + kTwoPi * f * n.detune / kSoundRate, kTwoPi);
  }
}

// Scales the loudest sample, of either sign, to `peak`. Note amplitudes therefore only matter
// relative to one another within one sound. An all-zero or empty buffer gets gain 0 rather than a
// division by zero.
std::vector<float> Normalised(const std::vector<double>& in, float peak) {
  double most = 0.0;
  for (double v : in) most = std::max(most, std::abs(v));
  std::vector<float> out(in.size());
  const double gain = most > 0 ? peak / most : 0.0;
  for (std::size_t i = 0; i < in.size(); ++i) out[i] = static_cast<float>(in[i] * gain);
  return out;
}

// The score of each effect. Every name in EffectNames needs a branch here, or WriteSounds stops at
// the throw below.
std::vector<Note> EffectNotes(std::string_view name) {
  // Plucks share one timbre so the effects sound like one instrument.
  const std::vector<double> pluck{1.0, 0.3, 0.1};
  if (name == "select")
    return {{.freq = Midi(74),
             .freqEnd = Midi(79),
             .glide = 0.03,
             .length = 0.16,
             .attack = 0.004,
             .decay = 0.06,
             .release = 0.05,
             .partials = {1.0, 0.25, 0.08}}};
  if (name == "menuSelect")
    return {{.freq = Midi(67), .length = 0.26, .decay = 0.1, .release = 0.08, .partials = pluck},
            {.freq = Midi(74),
             .start = 0.02,
             .length = 0.26,
             .amp = 0.8,
             .decay = 0.1,
             .release = 0.08,
             .partials = pluck}};
  // Four rising notes 0.1 s apart. They overlap, and the last is longer and louder, ending at 0.3
  // + 0.48 = 0.78 s.
  if (name == "win") {
    std::vector<Note> notes;
    const double arpeggio[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
      notes.push_back({.freq = Midi(arpeggio[i]),
                       .start = 0.1 * i,
                       .length = i == 3 ? 0.48 : 0.35,
                       .amp = i == 3 ? 1.0 : 0.8,
                       .decay = 0.25,
                       .release = 0.12,
                       .partials = pluck});
    return notes;
  }
  if (name == "hint")
    return {{.freq = Midi(81),
             .length = 0.36,
             .decay = 0.18,
             .release = 0.1,
             .partials = {1.0, 0.0, 0.15}},
            {.freq = Midi(88),
             .start = 0.08,
             .length = 0.38,
             .amp = 0.8,
             .decay = 0.18,
             .release = 0.12,
             .partials = {1.0, 0.0, 0.15}}};
  // The first note has no decay, so it holds its level until the release; the second, five
  // semitones up, rings away.
  if (name == "coin")
    return {{.freq = Midi(83),
             .length = 0.08,
             .amp = 0.7,
             .attack = 0.003,
             .release = 0.03,
             .partials = {1.0, 0.4, 0.2, 0.1}},
            {.freq = Midi(88),
             .start = 0.07,
             .length = 0.3,
             .attack = 0.003,
             .decay = 0.12,
             .release = 0.1,
             .partials = {1.0, 0.4, 0.2, 0.1}}};
  if (name == "clearButton")
    return {{.freq = Midi(76),
             .length = 0.12,
             .amp = 0.8,
             .decay = 0.07,
             .release = 0.04,
             .partials = {1.0, 0.2}},
            {.freq = Midi(72),
             .start = 0.07,
             .length = 0.16,
             .decay = 0.07,
             .release = 0.06,
             .partials = {1.0, 0.2}}};
  // Falls four semitones; the second note enters at 0.16 s, before the first has ended at 0.22 s.
  if (name == "submitFail")
    return {{.freq = Midi(57),
             .length = 0.22,
             .attack = 0.012,
             .decay = 0.2,
             .release = 0.08,
             .partials = {1.0, 0.3, 0.05}},
            {.freq = Midi(53),
             .start = 0.16,
             .length = 0.34,
             .attack = 0.012,
             .decay = 0.2,
             .release = 0.12,
             .partials = {1.0, 0.3, 0.05}}};
  if (name == "bonusWord") {
    // A quick rising sparkle: brighter than the coin, clearly not the failure's falling pair.
    std::vector<Note> notes;
    const double steps[] = {79, 83, 86, 91};
    for (int i = 0; i < 4; ++i)
      notes.push_back({.freq = Midi(steps[i]),
                       .start = 0.055 * i,
                       .length = i == 3 ? 0.36 : 0.14,
                       .amp = i == 3 ? 0.9 : 0.6,
                       .attack = 0.003,
                       .decay = i == 3 ? 0.14 : 0.05,
                       .release = 0.05,
                       .partials = {1.0, 0.0, 0.2, 0.0, 0.06}});
    return notes;
  }
  throw ToolError("no sound effect named \"" + std::string(name) + "\"");
}

// A feedback echo on a ring: two passes so the echoes of the last bars land in the first ones.
void RingEcho(std::vector<double>& buffer, double delay, double feedback) {
  // The first pass reads a still dry tail for the first `d` samples; the second reads the tail
  // with its echoes. `dry` is kept apart so that the second pass replaces the first instead of
  // adding the notes twice. `d` must not exceed the buffer size, or the unsigned index underflows.
  const std::vector<double> dry = buffer;
  const std::size_t size = buffer.size();
  const std::size_t d = static_cast<std::size_t>(std::lround(delay * kSoundRate));
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < size; ++i)
      buffer[i] = dry[i] + feedback * buffer[(i + size - d) % size];
}

}  // namespace

// The order here is the order of writing, and so sets each file's stream serial in WriteSounds.
const std::vector<std::string>& EffectNames() {
  static const std::vector<std::string> kNames = {
      "select", "menuSelect", "win", "hint", "coin", "clearButton", "submitFail", "bonusWord"};
  return kNames;
}

std::vector<float> MakeEffect(std::string_view name) {
  const std::vector<Note> notes = EffectNotes(name);
  double end = 0.0;
  for (const Note& n : notes) end = std::max(end, n.start + n.length);
  // The extra 5 ms, about 110 samples, leaves room for the closing zero sample of the last note.
  std::vector<double> buffer(static_cast<std::size_t>(std::lround((end + 0.005) * kSoundRate)));
  for (const Note& n : notes) Render(n, buffer, false);
  return Normalised(buffer, kEffectPeak);
}

// Renders pad and melody into separate rings of equal length, so that only the melody gets the
// echo, then sums them. Adding, removing or reordering a random draw changes the music that a seed
// gives.
std::vector<float> MakeMusic(std::uint64_t seed) {
  Rng rng(seed);
  const double barLength = 4 * kBeat;
  std::vector<double> pad(static_cast<std::size_t>(std::lround(kBars * barLength * kSoundRate)));
  std::vector<double> melody(pad.size());

  // Two bars a chord, all from C major pentatonic; the last one leads back into the first.
  const double chords[5][3] = {
      {48, 55, 64}, {45, 52, 60}, {50, 57, 64}, {43, 50, 57}, {52, 55, 60}};
  const double slot = 2 * barLength;
  // Ten slots of 6.4 s go through the five chords twice.
  for (int i = 0; i < kBars / 2; ++i)
    for (double note : chords[i % 5]) {
      // A random 3 to just under 7 cents between the two voices makes each pad note beat slowly.
      const double cents = 3.0 + static_cast<double>(rng.Below(1000)) / 250.0;
      // Each chord starts 0.6 s early and ends 0.6 s late, so neighbours cross-fade for 1.2 s. The
      // first starts at -0.6 s, which the ring places at the end of the loop.
      Render({.freq = Midi(note),
              .start = i * slot - 0.6,
              .length = slot + 1.2,
              .amp = 0.12,
              .attack = 1.5,
              .release = 1.8,
              .partials = {1.0, 0.15, 0.05},
              .detune = std::pow(2.0, cents / 1200.0)},
             pad, true);
    }

  const double scale[] = {60, 62, 64, 67, 69, 72, 74, 76, 79, 81, 84};
  const int top = static_cast<int>(std::size(scale)) - 1;
  // The steps sum to zero, so the walk has no built-in drift up or down; repeated entries make
  // single steps likelier than leaps.
  const int steps[] = {-2, -1, -1, 0, 1, 1, 2};
  int degree = 5;
  const auto pluck = [&](double start) {
    degree = std::clamp(degree + steps[rng.Below(std::size(steps))], 0, top);
    Render({.freq = Midi(scale[degree]),
            .start = start,
            .length = 1.4,
            .amp = 0.22,
            .decay = 0.4,
            .release = 0.3,
            .partials = {1.0, 0.45, 0.2, 0.08}},
           melody, true);
  };
  // About three beats in ten are silent, and a played beat has a two in ten chance of a second
  // note half a beat later. A rest draws one number and skips the other draws.
  for (int beat = 0; beat < kBars * 4; ++beat) {
    if (rng.Below(10) < 3) continue;  // rests keep it calm
    pluck(beat * kBeat);
    if (rng.Below(10) < 2) pluck((beat + 0.5) * kBeat);
  }
  // Echoes come 0.6 s apart, each at 0.3 of the one before.
  RingEcho(melody, 0.75 * kBeat, 0.3);

  for (std::size_t i = 0; i < pad.size(); ++i) pad[i] += melody[i];
  return Normalised(pad, kMusicPeak);
}

void WriteOgg(const std::vector<float>& samples, const std::string& path, float quality,
              int serial) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) throw ToolError(path + ": cannot open for writing");

  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, kSoundRate, quality) != 0) {
    vorbis_info_clear(&info);
    throw ToolError(path + ": the Vorbis encoder refused quality " + std::to_string(quality));
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  // The tag is fixed text, so it does not vary the output bytes.
  vorbis_comment_add_tag(&comment, "ENCODER", "quorvel-content sounds");
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);

  ogg_page page;
  const auto writePage = [&] {
    file.write(reinterpret_cast<const char*>(page.header), page.header_len);
    file.write(reinterpret_cast<const char*>(page.body), page.body_len);
  };
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  // The three header packets must come first and in this order; the flush after them makes the
  // audio start on a fresh page, as Ogg Vorbis requires.
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  while (ogg_stream_flush(&stream, &page) != 0) writePage();

  // Moves every block the encoder has ready through analysis and rate control into pages. It runs
  // after each chunk, and writes only full pages; the rest waits for the final flush.
  const auto drain = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) writePage();
      }
    }
  };
  constexpr std::size_t kChunk = 4096;
  for (std::size_t at = 0; at < samples.size(); at += kChunk) {
    const std::size_t n = std::min(kChunk, samples.size() - at);
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
    std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(at), n, buffer[0]);
    vorbis_analysis_wrote(&dsp, static_cast<int>(n));
    drain();
  }
  // Zero samples marks the end of the stream, which lets the encoder release its last blocks and
  // flag the final packet.
  vorbis_analysis_wrote(&dsp, 0);
  drain();
  while (ogg_stream_flush(&stream, &page) != 0) writePage();

  // The info struct goes last because the encoder state refers to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  file.close();
  // Stream errors stick, so this one check after closing covers each earlier write as well as the
  // close.
  if (!file) throw ToolError(path + ": writing failed");
}

std::vector<std::string> WriteSounds(const std::string& folder, std::uint64_t seed) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) throw ToolError(folder + ": cannot create the folder: " + ec.message());
  std::vector<std::string> written;
  // Serials count up from 1: the effects take 1 to 8 and the music 9.
  int serial = 1;
  for (const std::string& name : EffectNames()) {
    WriteOgg(MakeEffect(name), folder + "/" + name + ".ogg", 0.4f, serial++);
    written.push_back(name + ".ogg");
  }
  // Low quality is plenty for a soft pad and keeps the minute of music small.
  WriteOgg(MakeMusic(seed), folder + "/" + kMusicName + ".ogg", 0.1f, serial);
  written.push_back(std::string(kMusicName) + ".ogg");
  return written;
}

}  // namespace tools
