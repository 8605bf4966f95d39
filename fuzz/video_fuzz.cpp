// The video reader from memory: opening (which counts the packets), the stream's
// figures, the first, last and middle frame by random access and one forward pass
// over a small set (as BMP files, the other conversion).
#include "fuzz_support.h"

#include "sequence/video_reader.h"

extern "C" {
#include <libavutil/log.h>
}

#include <algorithm>
#include <vector>

// Every input opens the file several times, and each opening allocates the decoders
// afresh; with the default quarantine nothing freed is reused before 256 MB have gone
// by, and fresh pages cost more than the decoding. Use after free is still caught
// within the input that does it.
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Damaged input is the fuzzer's everyday; the decoders' complaints only slow it.
    av_log_set_level(AV_LOG_QUIET);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        fravo::VideoReader video = fravo::VideoReader::zPameti(fravo::fuzz::bajty(data, size));
        const int n = video.pocetSnimku();
        (void)video.snimkovaFrekvence();
        // Frames up to the pixel limit are legal, but decoding large ones from a few
        // bytes takes the fuzzer seconds; the demuxers and headers are what it should
        // explore.
        if (int64_t(video.sirka()) * video.vyska() > (int64_t(1) << 16))
            return 0;
        for (const int k : {1, n, (n + 1) / 2})
            (void)video.snimek(k).sirka();
        std::vector<int> cisla;
        for (const int k : {2, 3, n / 3, n - 1})
            if (k >= 1 && k <= n)
                cisla.push_back(k);
        std::sort(cisla.begin(), cisla.end());
        cisla.erase(std::unique(cisla.begin(), cisla.end()), cisla.end());
        video.projdiBmp(cisla, [](int, std::vector<uint8_t>& d) { return !d.empty(); });
    } catch (const fravo::ChybaVidea&) {
    }
    return 0;
}
