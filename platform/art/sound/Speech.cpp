/*
 * Speaks text by running espeak-ng and reading the wave it prints. The work sits in the lambda
 * given to Sound, so the program runs, and may fail, whenever samples are asked for and not when
 * speech is called. The bytes become floats, move to the common sample rate, gain a little echo
 * and are scaled to a fixed peak.
 */
#include "art/sound/Track.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace art {
namespace {

constexpr double kSpeechRate = 22050;
constexpr std::size_t kWaveHeaderSize = 44;

struct Speaker {
    const char *voice, *pitch, *wordsPerMinute;
};
// Indexed by the value of Voice, so both must keep the same order.
constexpr Speaker kSpeakers[] = {{"en-us+f3", "62", "155"}, {"en-us+m3", "42", "150"}, {"en-us+m1", "5", "115"}};

/// Runs a program, without a shell, and returns what it prints.
std::string outputOf(std::vector<const char*> command)
{
    // The argument list of a spawned program has to end in a null pointer.
    command.push_back(nullptr);
    int ends[2];
    // The child loses both pipe ends when it starts the program; only the copy made as its
    // standard output stays open.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot open a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    pid_t child = 0;
    const int failure =
        posix_spawnp(&child, command[0], &actions, nullptr, const_cast<char**>(command.data()), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process holds a writing end, read would never report the end of the output.
    close(ends[1]);

    std::string output;
    char chunk[16384];
    // Read to the end before waiting: a child facing a full pipe would never exit.
    for (ssize_t count; (count = read(ends[0], chunk, sizeof chunk)) > 0;)
        output.append(chunk, count);
    close(ends[0]);
    int status = 0;
    if (failure != 0 || waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(std::string(command[0]) + " failed");
    return output;
}

} // namespace

Sound speech(std::string words, Voice voice)
{
    return Sound([=] {
        const Speaker& speaker = kSpeakers[static_cast<int>(voice)];
        const std::string wave = outputOf({"espeak-ng", "--stdout", "-v", speaker.voice, "-p", speaker.pitch, "-s",
                                           speaker.wordsPerMinute, "--", words.c_str()});
        Samples spoken;
        for (std::size_t i = kWaveHeaderSize; i + 1 < wave.size(); i += 2) {
            std::int16_t sample;
            std::memcpy(&sample, &wave[i], sizeof sample);
            spoken.push_back(sample / 32768.0f);
        }
        Track track(0);
        // The speed is 22050 / 32000, about 0.69, so a second of speech grows from 22050 to 32000
        // samples and keeps its pitch.
        track.samples = resampled(spoken, kSpeechRate / kSampleRate);
        track.reverberate(0.12);
        return finished(std::move(track.samples), 0.7);
    });
}

} // namespace art
