#pragma once
// A variable of this process's environment set for a while: when this goes,
// the variable has again the value it had, or is gone again if it was not
// there. The libraries loaded and the programs started meanwhile see it.

#include <QByteArray>
#include <QtGlobal>
#include <optional>

namespace mb13::test {

class VariabileProvvisoria {
public:
    VariabileProvvisoria(const char *nome, const QByteArray &valore) : nome_(nome)
    {
        if (qEnvironmentVariableIsSet(nome))
            prima_ = qgetenv(nome);
        qputenv(nome, valore);
    }
    ~VariabileProvvisoria()
    {
        if (prima_)
            qputenv(nome_, *prima_);
        else
            qunsetenv(nome_);
    }
    VariabileProvvisoria(const VariabileProvvisoria &) = delete;
    VariabileProvvisoria &operator=(const VariabileProvvisoria &) = delete;

private:
    const char *nome_;
    std::optional<QByteArray> prima_;
};

} // namespace mb13::test
