#include "Engine/Audio/SoundFile.h"

#include <fmt/format.h>
#include <sndfile.h>

#include "Engine/Assets/DataNode.h"

#if __has_feature(address_sanitizer)
/// Leaks of the system's libraries, which are not ours to mend and so are not reported: the sound library,
/// finding an Ogg file broken after its first page, forgets the decoder's state, and the message bus that
/// SDL talks to on starting up in a window keeps a buffer to the end.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:vorbis_info_init\n"
           "leak:libdbus-1.so\n";
}
#endif

namespace Engine {

SoundFile::SoundFile(const std::filesystem::path& path) : file(nullptr, sf_close) {
    SF_INFO info{};
    file.reset(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) throw ContentError(fmt::format("{}: {}", path.string(), sf_strerror(nullptr)));
    if (info.channels > 2) throw ContentError(fmt::format("{}: is neither mono nor stereo", path.string()));

    // A stream that has lost its end reports the greatest length there is.
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX)
        throw ContentError(fmt::format("{}: is empty or cut short", path.string()));
    channels = info.channels;
    sampleRate = info.samplerate;
    frames = info.frames;
}

void SoundFile::Seek(std::int64_t frame) {
    sf_seek(file.get(), frame, SEEK_SET);
}

std::size_t SoundFile::Read(std::span<float> samples) {
    return sf_readf_float(file.get(), samples.data(), std::ssize(samples) / channels) * channels;
}

}  // namespace Engine
