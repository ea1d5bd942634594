#include "platform/store/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {
namespace {

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& file, int error) {
  throw FileError("Cannot " + std::string(action) + " '" + file.string() +
                  "': " + std::generic_category().message(error));
}

// Closes on every path out, so a failed write never leaks the descriptor.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  // Gives up ownership: the destructor then sees -1 and leaves the descriptor alone.
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// Flushes replaced files, oldest first, and their folders, then lets go of the versions they
// replaced; drained before the process ends.
class Flusher {
 public:
  ~Flusher() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
  }
  void Add(int fd, std::filesystem::path folder, int replaced) {
    {
      std::lock_guard lock(mutex_);
      if (!thread_.joinable() && !inline_) {
        try {
          thread_ = std::thread([this] { Run(); });
        } catch (const std::system_error&) {
          inline_ = true;  // no thread to be had (a browser build): flushed by the caller
        }
      }
      if (!inline_) queue_.push_back({fd, folder, replaced});
    }
    if (inline_)
      Flush(fd, folder, replaced);
    else
      wake_.notify_one();
  }

 private:
  static void Flush(int fd, const std::filesystem::path& folder, int replaced) {
    ::fsync(fd);
    ::close(fd);
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() >= 0) ::fsync(dir.Get());
    // The last reference to the old version: the file system frees its blocks here.
    if (replaced >= 0) ::close(replaced);
  }

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
      if (queue_.empty()) return;
      Job job = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      Flush(job.fd, job.folder, job.replaced);
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  struct Job {
    int fd;
    std::filesystem::path folder;
    int replaced;
  };
  std::deque<Job> queue_;
  bool stop_ = false;
  bool inline_ = false;
  std::thread thread_;
};

Flusher& Background() {
  static Flusher flusher;
  return flusher;
}

FileStamp StampFrom(const struct stat& info) {
  return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
          static_cast<std::int64_t>(info.st_size), static_cast<std::int64_t>(info.st_mtim.tv_sec),
          static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

}  // namespace

std::string ReadFile(const std::filesystem::path& file, FileStamp* stamp) {
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) Fail("read", file, errno);
  std::string bytes;
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) {
    if (stamp) Fail("look at", file, errno);
  } else if (info.st_size > 0) {
    bytes.reserve(static_cast<std::size_t>(info.st_size));
  }
  if (stamp) *stamp = StampFrom(info);
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail("read", file, errno);
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

std::optional<FileStamp> StampOf(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return std::nullopt;
  return StampFrom(info);
}

FileStamp WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes,
                              FileSync sync) {
  const std::filesystem::path folder =
      file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Fail("create the folder for", file, error.value());

  std::string temp = file.string() + ".XXXXXX";
  Descriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
  if (fd.Get() < 0) Fail("create a temporary file for", file, errno);
  FileStamp written;
  int replaced = -1;
  try {
    // mkstemp makes the file private; saves should look like any other file.
    ::fchmod(fd.Get(), 0644);
    for (std::size_t done = 0; done < bytes.size();) {
      const ssize_t put = ::write(fd.Get(), bytes.data() + done, bytes.size() - done);
      if (put < 0) {
        if (errno == EINTR) continue;
        Fail("write", temp, errno);
      }
      done += static_cast<std::size_t>(put);
    }
    // Taken before the rename: a version another process renames over this one in between is
    // another inode, so it never passes for this one.
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) Fail("look at", temp, errno);
    written = StampFrom(info);
    // Held open across the rename, the version replaced is freed (its blocks given back, which
    // waits on the file system's journal) when the flusher closes it, not inside this call.
    if (sync == FileSync::AfterRename)
      replaced = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (sync == FileSync::BeforeRename) {
      if (::fsync(fd.Get()) != 0) Fail("flush", temp, errno);
      if (::close(fd.Release()) != 0) Fail("close", temp, errno);
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) Fail("replace", file, errno);
  } catch (...) {
    if (replaced >= 0) ::close(replaced);
    ::unlink(temp.c_str());
    throw;
  }
  if (sync == FileSync::AfterRename) {
    Background().Add(fd.Release(), folder, replaced);
    return written;
  }
  // Make the rename itself durable; failing here loses nothing already written.
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) ::fsync(dir.Get());
  return written;
}

bool FileExists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

}  // namespace platform
