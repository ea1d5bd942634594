#include "platform/sdl/EspeakSpeech.h"

#include <espeak-ng/speak_lib.h>

#include <cstdint>
#include <utility>

#include "platform/log/Log.h"
#include "platform/sdl/WavFile.h"

namespace platform::sdl {

namespace {

// The library calls this with successive chunks of sound; user_data is the sample vector handed to
// espeak_Synth. Returning 0 tells it to carry on.
int Collect(short* samples, int count, espeak_EVENT* events) {
  if (samples && count > 0 && events && events->user_data) {
    auto* out = static_cast<std::vector<std::int16_t>*>(events->user_data);
    out->insert(out->end(), samples, samples + count);
  }
  return 0;
}

}  // namespace

EspeakSpeech::EspeakSpeech(std::string voice, Later later)
    : voice_(std::move(voice)), later_(std::move(later)) {
  if (later_) {
    self_ = std::make_shared<EspeakSpeech*>(this);
    return;
  }
  worker_ = std::thread([this] { Run(); });
}

EspeakSpeech::~EspeakSpeech() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void EspeakSpeech::Render(std::string text, std::filesystem::path file,
                          std::function<void(bool ok)> done) {
  if (later_) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back({std::move(text), std::move(file), std::move(done)});
    }
    later_([self = std::weak_ptr<EspeakSpeech*>(self_)] {
      if (const auto me = self.lock()) (*me)->RunOne();  // nobody once the speech is gone
    });
    return;
  }
  // Handed over at the next Poll: on a single core the thread would otherwise synthesise
  // inside the frame that asked, which is already the busy one (a word was found).
  asked_.push_back({std::move(text), std::move(file), std::move(done)});
}

void EspeakSpeech::RunOne() {
  Job job;
  {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return;
    job = std::move(queue_.front());
    queue_.pop_front();
  }
  job.ok = Synthesise(job);
  std::lock_guard lock(mutex_);
  finished_.push_back(std::move(job));
}

void EspeakSpeech::Poll() {
  std::vector<Job> ready;
  {
    std::lock_guard lock(mutex_);
    ready.swap(finished_);
    for (Job& job : asked_) queue_.push_back(std::move(job));
  }
  if (!asked_.empty()) wake_.notify_one();
  asked_.clear();
  for (Job& job : ready)
    if (job.done) job.done(job.ok);
}

bool EspeakSpeech::Busy() const {
  std::lock_guard lock(mutex_);
  return !asked_.empty() || !queue_.empty() || running_ > 0 || !finished_.empty();
}

namespace {
// The library is one global state: started once per process and never terminated (its
// terminate waits forever on its own idle threads in synchronous mode).
std::mutex library;
int rate = 0;
}  // namespace

void EspeakSpeech::Run() {
  {
    // The library starts a moment after the game does (its start-up takes a few milliseconds
    // of CPU, which the first frames need more), or at once for an early word.
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, kStartDelay, [this] { return stop_ || !queue_.empty(); });
    if (stop_) return;
  }
  // Ready before the first word, so no found word waits for the library's start.
  {
    std::lock_guard lock(library);
    StartLibrary();
  }
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
      if (stop_) break;
      job = std::move(queue_.front());
      queue_.pop_front();
      ++running_;
    }
    job.ok = Synthesise(job);
    std::lock_guard lock(mutex_);
    --running_;
    finished_.push_back(std::move(job));
  }
}

bool EspeakSpeech::StartLibrary() {
  if (rate == 0) {
    rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
      rate = -1;
      log::Warning("espeak-ng did not start; words without a clip stay silent");
    } else {
      espeak_SetSynthCallback(&Collect);
    }
  }
  if (rate < 0) return false;
  if (espeak_SetVoiceByName(voice_.c_str()) != EE_OK) {
    log::Warning("espeak-ng has no voice \"", voice_, "\"");
    return false;
  }
  return true;
}

bool EspeakSpeech::Synthesise(const Job& job) {
  std::lock_guard lock(library);
  if (!StartLibrary()) return false;
  std::vector<std::int16_t> samples;
  const espeak_ERROR result = espeak_Synth(job.text.c_str(), job.text.size() + 1, 0, POS_CHARACTER,
                                           0, espeakCHARS_UTF8, nullptr, &samples);
  if (result != EE_OK || samples.empty()) return false;
  return WriteWav(job.file, samples, rate);
}

}  // namespace platform::sdl
