// check_addresses <sender of station 7> <receiver>: the sample envelope carries exactly these.
#include "generatetelegrams.h"

#include <cstdio>

int main(int argc, char **argv)
{
    // Exit code 2 means wrong usage, which keeps it apart from 1 for an address that differs.
    if (argc != 3)
        return 2;
    KorvuJson::EXStatus status;
    GenerateTelegrams::addHeaderData(status, 7, QString());
    const QString sender = QString::fromUtf8(argv[1]);
    const QString receiver = QString::fromUtf8(argv[2]);
    if (status.sender == sender && status.receiver == receiver)
        return 0;
    // Each qPrintable points into a temporary that lives until the whole call has finished.
    std::printf("sender %s (expected %s), receiver %s (expected %s)\n", qPrintable(status.sender),
        qPrintable(sender), qPrintable(status.receiver), qPrintable(receiver));
    return 1;
}
