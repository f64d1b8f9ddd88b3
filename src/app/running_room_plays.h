#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "generate/room_play.h"

namespace quillet {

// The rooms being played beside the window. ScummVM runs on its own while the window stays
// usable; a watch thread sees each ScummVM end and removes its scratch copy then. Whatever still
// runs when this goes (the window closes first) loses its scratch copy too; ScummVM itself is
// left running.
class RunningRoomPlays {
 public:
  RunningRoomPlays() = default;
  ~RunningRoomPlays();
  RunningRoomPlays(const RunningRoomPlays&) = delete;
  RunningRoomPlays& operator=(const RunningRoomPlays&) = delete;

  void Add(std::unique_ptr<RoomPlay> play);
  // How many still run (for tests).
  std::size_t Count() const;

 private:
  void Watch();

  mutable std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
  std::vector<std::unique_ptr<RoomPlay>> plays_;
  std::thread watch_;
};

}  // namespace quillet
