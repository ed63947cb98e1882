// What libFuzzer calls. It leaves alone the options that begin with two dashes:
//
//     vandrel-fuzz --list
//     vandrel-fuzz --target=NAME --write-seeds=FOLDER
//     vandrel-fuzz --target=NAME [LIBFUZZER OPTION...] FOLDER... | FILE...

#include "Target.h"
#include "support/Desktop.h"
#include "support/FixtureBook.h"

#include <QCoreApplication>

#include <algorithm>
#include <iostream>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace vandrel::fuzz {
namespace {

Target* chosenTarget = nullptr;

QString optionValue(const QString& prefix) {
    for (const QString& argument : QCoreApplication::arguments()) {
        if (argument.startsWith(prefix))
            return argument.sliced(prefix.size());
    }
    return {};
}

/// Without a target of that name, lists the names and exits.
std::unique_ptr<Target> makeTarget(const std::string& name) {
    for (const NamedTarget& target : allTargets()) {
        if (target.name == name)
            return target.make();
    }
    for (const NamedTarget& target : allTargets())
        std::cout << target.name << '\n';
    std::exit(QCoreApplication::arguments().contains("--list") ? EXIT_SUCCESS : EXIT_FAILURE);
}

void writeSeeds(Target& target, const QString& folder) {
    int number = 0;
    for (const QByteArray& seed : target.seeds())
        test::writeFile(folder + "/seed-" + QString::number(++number), seed);
}

/// An index file is full of addresses and mostly padding: a byte inserted spoils all that follows,
/// and a byte picked at random is seldom read. So this changes a few bytes near one that is in use.
std::size_t mutateInPlace(std::span<std::uint8_t> input, std::minstd_rand& random) {
    constexpr std::size_t querySize = QueryAndFile::kQuerySize;
    const std::size_t choice = random() % 128;
    if (choice == 0)
        return querySize + random() % (input.size() - querySize);
    if (choice < 16) {
        const auto query = input.first(querySize);
        const std::size_t length = std::find(query.begin(), query.end(), 0) - query.begin();
        const std::size_t newLength = LLVMFuzzerMutate(query.data(), length, querySize);
        std::fill(query.begin() + newLength, query.end(), 0);
        return input.size();
    }

    std::size_t place = 0;
    for (int tries = 0; tries < 1000 && (place < querySize || input[place] == 0); ++tries)
        place = random() % input.size();
    const std::size_t width = std::size_t{1} << random() % 5;
    place -= std::min(place, random() % width);
    const std::size_t size = std::min(width, input.size() - place);
    LLVMFuzzerMutate(&input[place], size, size);
    return input.size();
}

} // namespace
} // namespace vandrel::fuzz

using namespace vandrel;
using namespace vandrel::fuzz;

extern "C" Q_DECL_EXPORT int LLVMFuzzerInitialize(int* argc, char*** argv) {
    test::enterPrivateHome();
    static const QCoreApplication application(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    static const std::unique_ptr<Target> target =
        makeTarget(optionValue("--target=").toStdString());
    chosenTarget = target.get();
    if (const QString folder = optionValue("--write-seeds="); !folder.isEmpty()) {
        writeSeeds(*target, folder);
        std::exit(EXIT_SUCCESS);
    }
    return 0;
}

extern "C" Q_DECL_EXPORT int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosenTarget->run({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" Q_DECL_EXPORT std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                                             std::size_t maxSize, unsigned seed) {
    if (!chosenTarget->takesQueryAndFile() || size <= QueryAndFile::kQuerySize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::minstd_rand random(seed);
    return mutateInPlace({data, size}, random);
}
