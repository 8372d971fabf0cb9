/*
 * Records which profiles have been offered the tutorial, as one id per line in a text file in the
 * given folder. A missing, oversized or unreadable file reads as no ids. Marking reads the list,
 * appends the id, keeps only the newest lines and rewrites the whole file. Any failure is
 * swallowed.
 */
#include "profile/tutorial_offer.h"

#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/num_val.h"

namespace korvu {

namespace {

// Far more profiles than anyone keeps; the oldest lines go first.
constexpr std::size_t kKeptLines = 1000;
// Files larger than 64 KiB are not read at all. At this size 1000 lines of numeric ids fit
// comfortably.
constexpr std::uintmax_t kLargestFile = 64 * 1024;

std::vector<std::string> OfferedIds(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / kTutorialOfferedFile;
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  // A missing file, a failed size query or a file over the limit all give an empty list, so every
  // profile reads as not yet offered.
  if (ec || size > kLargestFile) return {};
  std::vector<std::string> ids;
  try {
    std::istringstream in(ReadWholeFile(path));
    for (std::string line; std::getline(in, line);) {
      // Blank lines are skipped, so a trailing newline adds no empty id.
      if (!line.empty()) ids.push_back(line);
    }
  } catch (const std::exception&) {
    return {};
  }
  return ids;
}

}  // namespace

bool TutorialOffered(const std::filesystem::path& folder, double profileId) {
  // Ids are compared as the text NumText makes of them, the same form MarkTutorialOffered writes.
  const std::string id = NumText(profileId);
  for (const std::string& line : OfferedIds(folder)) {
    if (line == id) return true;
  }
  return false;
}

void MarkTutorialOffered(const std::filesystem::path& folder, double profileId) {
  // The id is appended without a check for an earlier copy. A second mark stores it twice, and a
  // lookup needs only one match.
  std::vector<std::string> ids = OfferedIds(folder);
  ids.push_back(NumText(profileId));
  // Example: with 1000 ids already kept, the new one makes 1001, and erase drops the single
  // oldest.
  if (ids.size() > kKeptLines) ids.erase(ids.begin(), ids.end() - kKeptLines);
  std::string text;
  for (const std::string& id : ids)
    text += id + "\n";
  try {
    WriteFileSafely(folder / kTutorialOfferedFile, text);
  } catch (const std::exception&) {
  }
}

}  // namespace korvu
