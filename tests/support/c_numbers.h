// For tests that read numbers back out of what the engine wrote (a recording canvas's log): the
// engine writes them with a point in every locale, and within this scope the C library's
// sscanf and strtod read them with a point too, on this thread, whatever locale the test runs in.
#pragma once

#include <locale.h>

namespace korvu::test {

class CNumbers {
 public:
  CNumbers()
      : m_c(newlocale(LC_NUMERIC_MASK, "C", duplocale(uselocale(nullptr)))),
        m_old(uselocale(m_c)) {}
  ~CNumbers() {
    uselocale(m_old);
    freelocale(m_c);
  }
  CNumbers(const CNumbers&) = delete;
  CNumbers& operator=(const CNumbers&) = delete;

 private:
  locale_t m_c;
  locale_t m_old;
};

}  // namespace korvu::test
