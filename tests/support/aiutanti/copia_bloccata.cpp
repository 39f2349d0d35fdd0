// A copy of the program as far as its single-copy lock, as main() takes it:
// started several times at once by the lock tests. Arguments: the program
// folder. It says "pronto" and waits for a line on its input, so that the
// test starts every copy at one instant; then takes the lock, says "preso"
// or "rifiutato" with the message, and holds what it got until its input
// closes.

#include "avvio.h"

#include <QCoreApplication>
#include <QLockFile>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    std::string riga;
    std::cout << "pronto" << std::endl;
    if (!std::getline(std::cin, riga))
        return 2;
    QLockFile blocco(mb13::percorsoBlocco(QString::fromLocal8Bit(argv[1])));
    const mb13::Esito e = mb13::bloccaProgramma(blocco);
    if (e.ok())
        std::cout << "preso" << std::endl;
    else
        std::cout << "rifiutato " << e.messaggio().toStdString() << std::endl;
    while (std::getline(std::cin, riga)) {
    }
    return 0;
}
