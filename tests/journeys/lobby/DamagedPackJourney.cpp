/*
 * Cuts the files of an installed pack down to a few bytes and checks that the machine still
 * settles a spin and logs a missing picture once, however often it is wanted.
 */
#include "journeys/Journey.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

TEST_F(Journey, ADamagedPackCostsALogLineForEachFileAndTheMachineStillPlays)
{
    constexpr std::uintmax_t kBytesLeft = 20;
    const std::string folder = java.answers["getExtPath"] + "fruit";
    installPack("fruit");
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Shorter files stay as they are, because resizing would lengthen them with zeros.
        if (entry.is_regular_file() && entry.file_size() > kBytesLeft)
            fs::resize_file(entry, kBytesLeft);
    }
    allowFault("missing ");

    openMachine(kFruit);
    tap("spin_btn.png");
    waitUntil("the spin is settled", [&] { return server.spinsSettled() == 1; });
    waitFor("spin_btn.png");
    EXPECT_EQ(timesLogged("missing picture \"" + folder + "/bg.png"), 1);
}

} // namespace
