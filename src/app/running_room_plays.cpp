/*
 * Holds the rooms being played and drops each one once its ScummVM has ended, on a watch thread
 * that the first Add starts. The mutex guards the list and the stop flag.
 */
#include "app/running_room_plays.h"

#include <chrono>

namespace quillet {

namespace {

// How soon a scratch copy goes after its ScummVM has ended.
constexpr std::chrono::milliseconds kWatchInterval{100};

}  // namespace

RunningRoomPlays::~RunningRoomPlays() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stop_.notify_all();
  // Joined without the lock, which Watch needs in order to see stopping_ and return; after that
  // the list has no other user.
  if (watch_.joinable()) {
    watch_.join();
  }
  plays_.clear();  // each removes its scratch copy
}

void RunningRoomPlays::Add(std::unique_ptr<RoomPlay> play) {
  const std::lock_guard lock(mutex_);
  plays_.push_back(std::move(play));
  if (!watch_.joinable()) {
    watch_ = std::thread([this] { Watch(); });
  }
}

std::size_t RunningRoomPlays::Count() const {
  const std::lock_guard lock(mutex_);
  return plays_.size();
}

void RunningRoomPlays::Watch() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    std::erase_if(plays_,
                  [](const std::unique_ptr<RoomPlay>& play) { return play->Poll().has_value(); });
    // The wait gives up the lock, so Add and Count can get in between two looks.
    stop_.wait_for(lock, kWatchInterval, [this] { return stopping_; });
  }
}

}  // namespace quillet
