// The example host: sends every telegram kind of the Korvu interface to itself.
//
// For each kind, and each sample variant, it plays both ends of the line:
//   sending:   construct the telegram, fill its envelope and its data record with the library's sample
//              values, turn it into JSON with toJson() and serialise that to compact text;
//   receiving: parse the text, take the payload under "data", hand it to the reader of the telegram's
//              data record and look at the reader's verdict bOk.
// Then it writes the record it read once more and checks that this gives the payload that was sent.
//
//   korvu_example_host          one line per telegram: type, sample, size, verdict, round trip
//   korvu_example_host --json   the telegrams themselves, one per line
//
// The exit status is 1 when any telegram does not come back as it was sent.

#include "sample_telegrams.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdio>
#include <cstring>
#include <vector>

using namespace KorvuJson;
using namespace example;

int main(int argc, char *argv[])
{
    const bool printTelegrams = argc == 2 && std::strcmp(argv[1], "--json") == 0;
    if (argc > 1 && !printTelegrams) {
        std::fprintf(stderr, "usage: %s [--json]\n", argv[0]);
        return 2;
    }

    if (!printTelegrams)
        std::printf("%-30s %-50s %6s  %-5s  %s\n", "type", "sample", "bytes", "bOk", "round trip");

    const std::vector<Sample> all = samples();
    int failures = 0;
    for (const Sample &sample : all) {
        // Sending: only this text crosses the line.
        const QJsonObject sent = sample.send();
        const QByteArray text = QJsonDocument(sent).toJson(QJsonDocument::Compact);

        // Receiving: parse, take the payload, read it. Lenient readers only ever clear bOk, so it
        // starts out true.
        const QJsonObject received = QJsonDocument::fromJson(text).object();
        bool bOk = true;
        bool same = !received.contains(JsonKeys::DATA());
        if (sample.receive) {
            const QJsonObject payload = received.value(JsonKeys::DATA()).toObject();
            QJsonObject rewritten;
            sample.receive(payload, bOk, &rewritten);
            same = rewritten == sent.value(JsonKeys::DATA()).toObject();
        }

        const QString type = received.value(JsonKeys::TYPE()).toString();
        if (printTelegrams) {
            std::printf("%s\n", text.constData());
        } else {
            const char *roundTrip = sample.receive ? (same ? "payload equal" : "PAYLOAD DIFFERS")
                                                   : (same ? "envelope only" : "UNEXPECTED PAYLOAD");
            std::printf("%-30s %-50s %6d  %-5s  %s\n", qPrintable(type), sample.filler, int(text.size()),
                bOk ? "true" : "false", roundTrip);
        }
        if (!bOk || !same) {
            ++failures;
            std::fprintf(stderr, "%s (%s) did not come back as it was sent\n", qPrintable(type), sample.filler);
        }
    }

    if (!printTelegrams)
        std::printf("%d telegrams, %d did not come back as sent\n", int(all.size()), failures);
    return failures == 0 ? 0 : 1;
}
