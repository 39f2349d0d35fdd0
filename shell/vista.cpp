/*
 * Keeps the connected Vista in one static pointer. vista() falls back to a do-nothing view while
 * none is connected. CollegamentoVista puts its Vista in and restores the previous one when it
 * ends.
 */
#include "vista.h"

namespace mb13 {

namespace {

class VistaNulla : public Vista {
public:
    void poniDidascalia(const QString &) override {}
    void poniPannelloStato(int, const QString &) override {}
    void poniPannelloStatoRid(int, const QString &) override {}
    void poniBarraStatoRidVisibile(bool) override {}
    void poniCaselleAbilita(const CaselleAbilita &) override {}
    void poniProCondVisibile(bool) override {}
    void evento(Evento) override {}
    void apertura(const EsitoApertura &) override {}
    void barraRid(bool, bool, int) override {}
    void quote(int) override {}
};

Vista *&collegata()
{
    static Vista *v = nullptr;
    return v;
}

} // namespace

Vista &vista()
{
    static VistaNulla nulla;
    Vista *v = collegata();
    return v ? *v : nulla;
}

// Saving the old pointer first lets nested connections unwind in reverse order.
CollegamentoVista::CollegamentoVista(Vista &v) : prima_(collegata())
{
    collegata() = &v;
}

CollegamentoVista::~CollegamentoVista()
{
    collegata() = prima_;
}

} // namespace mb13
