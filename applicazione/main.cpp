// The program: the one place that puts the subsystems' windows together. It
// builds the main window and registers each subsystem's commands with it.

#include "avviofinestra.h"
#include "cablaggio.h"
#include "cablaggio_costruzione.h"
#include "cablaggio_risultati.h"
#include "cablaggio_uscita.h"
#include "carattere.h"
#include "dialoghi_qt.h"
#include "disegni.h"
#include "filetesto.h"
#include "frmmiralbento.h"
#include "modulo1.h"
#include "pannelli.h"
#include "stampante_qt.h"

#include <QDir>

#include <QApplication>
#include <QLockFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char **argv)
{
    using namespace mb13;
    scrittureOltreIlLimiteFalliscono();
    QApplication app(argc, argv);
    QApplication::setApplicationName(kTitoloApp);
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(MB13_VERSION_MAJOR).arg(MB13_VERSION_MINOR).arg(MB13_VERSION_PATCH));

    // The user interface is Italian, the platform's own dialogs included.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QTranslator traduzioni;
    if (traduzioni.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduzioni);

    QApplication::setFont(carattereProgramma());

    QApplication::setWindowIcon(iconaApplicazione());
    // Without a printer the documents become PDF files beside the executable.
    ImpiantoStampaQt stampa(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Stampe")));
    // The print server is asked here, briefly; the windows show its answer.
    stampa.aggiorna();
    m1().nomeStampante = [&stampa] { return stampa.testoPannello(); };

    // The main window needs the dialogs when it is built, so they cannot have
    // it as their parent: they are application-modal windows of their own.
    DialoghiQt dialoghi(nullptr);
    frmMIRALBENTO finestra(dialoghi);
    stampa.setFinestra(&finestra);
    finestra.setImpiantoStampa(stampa);
    registraComandiShell(finestra);
    PannelliCostruzione &pannelli = registraComandiCostruzione(finestra);
    registraComandiUscita(finestra);
    registraComandiRisultati(finestra);

    // A second copy would compact and rename the databases under the first.
    QLockFile blocco(percorsoBlocco(QCoreApplication::applicationDirPath()));
    if (!mostra(dialoghi, bloccaProgramma(blocco), kTitoloApp))
        return 1;

    PassiAvvioFinestra passi(finestra, [&pannelli] { pannelli.mostraAbilita(); });
    if (!Avvio(passi))
        return 1;
    finestra.sincronizza();
    finestra.show();
    return app.exec();
}
