#pragma once
// A lock that a test holds on purpose fails the statement at once instead of
// after the database layer's wait: no test waits for a real time-out.

#include "database.h"

namespace mb13::test {

class SenzaAttesaBlocco {
public:
    SenzaAttesaBlocco() : prima_(Database::attesaBlocco()) { Database::setAttesaBlocco(0); }
    ~SenzaAttesaBlocco() { Database::setAttesaBlocco(prima_); }
    SenzaAttesaBlocco(const SenzaAttesaBlocco &) = delete;
    SenzaAttesaBlocco &operator=(const SenzaAttesaBlocco &) = delete;

private:
    int prima_;
};

} // namespace mb13::test
