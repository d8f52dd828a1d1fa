// libFuzzer over the replay and script texts: any bytes are either read or refused with a line and
// a reason, never a crash, a hang or undefined behaviour; what is read is written back and reads
// again as the same script.
#include "proving/text/ReplayText.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TextError error;
    const std::optional<Replay> replay = parseReplay(text, &error);
    if (!replay) {
        if (error.line <= 0 || error.reason.empty()) std::abort();
        return 0;
    }
    const std::optional<Replay> again = parseReplay(writeReplay(*replay, "fuzzed"));
    if (!again || writeScript(again->script) != writeScript(replay->script)) std::abort();
    return 0;
}
