// The fatal-error report: the one message a failing file procedure shows. Yes ends the program
// at once without saving; No lets the caller carry on. The window layer decides how it is shown.
#pragma once

#include <string>
#include <vector>

namespace korvu {

// Where the player can send a report; shown in its text.
inline constexpr const char* kContactAddress = "support@kor-vu.example";

struct FatalReport {
  std::string label;  // the failing procedure: "SaveProfile", "LoadProfile", "SaveRTB", ...
  int number = 0;
  std::string description;

  std::string Title() const { return "Error " + std::to_string(number); }
  std::string Text() const;
};

class Reports {
 public:
  virtual ~Reports() = default;
  // Shows the report. An implementation that gets Yes ends the program and does not return.
  virtual void Fatal(const FatalReport& report) = 0;
};

// Keeps every report and answers No; for headless runs and tests.
class CollectedReports final : public Reports {
 public:
  void Fatal(const FatalReport& report) override { shown.push_back(report); }
  std::vector<FatalReport> shown;
};

}  // namespace korvu
