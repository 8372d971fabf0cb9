/*
 * Builds the fatal-error report's message from the failing procedure's label and the error's
 * description. The title comes from the header's inline Title.
 */
#include "profile/reports.h"

namespace korvu {

std::string FatalReport::Text() const {
  // Only the "LoadProfile" label gets the stronger closing question. Every other label gets the
  // milder one.
  const char* closing =
      label == "LoadProfile"
          ? "We STRONLY recommend closing Kor-Vu immediately. Do you want to close?"
          : "We recommend closing Kor-Vu immediately. Do you want to close?";
  return std::string(
             "We're sorry but there has been a fatal error in Kor-Vu. We would be very "
             "greatful if you could PrintScreen this error message and send it to ") +
         kContactAddress + ".\n\nError " + description + "\nKor-Vu\n" + label + "\n\n" + closing;
}

}  // namespace korvu
