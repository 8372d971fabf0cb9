// The parsers of stored data under fuzzing: each entry takes any bytes and must neither crash nor
// break the rules it states (it aborts when it finds one broken).
#pragma once

#include <cstddef>
#include <cstdint>

namespace korvu::fuzz {

// A hi-score list text after unscrambling: parsed, then written and read back.
void HsList(const std::uint8_t* data, std::size_t size);
// A profile text after unscrambling: split, read into the variables, saved game resumed and
// played a few ticks.
void ProfileText(const std::uint8_t* data, std::size_t size);
// A profile text and a hi-score list text, split at the first byte 0: loaded, then every menu
// pane painted, the saved game resumed and its game-over box shown; the shown texts must hold
// no negative number.
void Panes(const std::uint8_t* data, std::size_t size);
// NumVal of any text.
void NumValText(const std::uint8_t* data, std::size_t size);
// A file read by the text store, and the scrambler's round trip.
void LoadRtb(const std::uint8_t* data, std::size_t size);
// A best file, scrambled as on disk or plain (when it starts with the marker): read, and when
// it reads, replayed to its end or its first disagreement; a replay that finishes ends with the
// closing record's score, hands and target.
void ReplayFile(const std::uint8_t* data, std::size_t size);

}  // namespace korvu::fuzz
