#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/bounded_string.h"
#include "model/ego_position_list.h"
#include "model/limits.h"

namespace quillet {

using DescriptionText = BoundedString<kMaxTextChars>;

// The four screen edges, in the order the window, the files and the generators list them.
enum class Edge : std::uint8_t { kLeftEdge, kRightEdge, kBottomEdge, kHorizonEdge };
using enum Edge;
inline constexpr std::size_t kEdgeCount = 4;
inline constexpr std::array<Edge, kEdgeCount> kEdges = {kLeftEdge, kRightEdge, kBottomEdge,
                                                        kHorizonEdge};

// One value for each screen edge, looked up by the edge itself: no number stands in for an edge,
// and nothing but an edge picks a value. Initialised like an array, in the order of kEdges.
template <class T>
struct EdgeArray {
  std::array<T, kEdgeCount> Values;

  using value_type = T;
  using iterator = typename std::array<T, kEdgeCount>::iterator;
  using const_iterator = typename std::array<T, kEdgeCount>::const_iterator;

  constexpr T& operator[](Edge edge) { return Values[static_cast<std::size_t>(edge)]; }
  constexpr const T& operator[](Edge edge) const { return Values[static_cast<std::size_t>(edge)]; }
  constexpr iterator begin() { return Values.begin(); }
  constexpr iterator end() { return Values.end(); }
  constexpr const_iterator begin() const { return Values.begin(); }
  constexpr const_iterator end() const { return Values.end(); }

  friend bool operator==(const EdgeArray&, const EdgeArray&) = default;
};

// Ranges the main window and the room detail dialogs check before a value is used.
inline constexpr std::int32_t kMaxRoomNumber = 255;
inline constexpr std::int32_t kMaxHorizonY = 166;
inline constexpr std::int32_t kMaxPosition = 255;
inline constexpr std::int32_t kMaxWordGroup = 65535;
inline constexpr std::int32_t kDefaultLookWordGroup = 20;

// The main record: what the main window holds. It starts as zeros and the empty title; the
// first Generate fills it from the window.
struct LogicDescription {
  std::int32_t LogicNumber = 0;
  std::int32_t UseRoomNoForPic = 0;
  std::int32_t PicNumber = 0;
  std::int32_t HorizonY = 0;
  std::int32_t DrawEgoInitially = 0;
  std::int32_t FirstRoom = 0;
  DescriptionText LogicTitle;

  friend bool operator==(const LogicDescription&, const LogicDescription&) = default;
};

// What happens at each screen edge. An edge's IncludeEmptyCode is 1 only while it has neither a
// goto room nor a message (the edge dialog keeps it so).
struct EdgeControls {
  EdgeArray<std::int32_t> GotoRoom = {kNone, kNone, kNone, kNone};
  EdgeArray<std::int32_t> IncludeEmptyCode = {0, 0, 0, 0};
  EdgeArray<DescriptionText> EdgeMessage;

  void CopyFrom(const EdgeControls& other) { *this = other; }
  friend bool operator==(const EdgeControls&, const EdgeControls&) = default;
};

// The room-entry message and the "look" response.
struct EntryLookControls {
  DescriptionText EntryMessage;
  DescriptionText LookMessage;
  std::int32_t LookWordGroup = kDefaultLookWordGroup;  // kept between runs

  void CopyFrom(const EntryLookControls& other) { *this = other; }
  friend bool operator==(const EntryLookControls&, const EntryLookControls&) = default;
};

// Set-up that applies only when the room is the game's first room. StartX and StartY are both
// kNone or both set.
struct FirstRoomControls {
  std::int32_t StartX = kNone;
  std::int32_t StartY = kNone;
  std::int32_t StatusLineOn = 1;
  std::int32_t AcceptInput = 1;

  void CopyFrom(const FirstRoomControls& other) { *this = other; }
  friend bool operator==(const FirstRoomControls&, const FirstRoomControls&) = default;
};

// The whole description of the one room being generated: exactly one of each record.
struct RoomDescription {
  LogicDescription Logic;
  EdgeControls Edges;
  EntryLookControls EntryLook;
  FirstRoomControls FirstRoomSetup;
  EgoPositionList EgoPositions;
};

}  // namespace quillet
