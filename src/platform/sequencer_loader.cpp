#include "platform/sequencer_loader.h"

#include <malloc.h>

namespace vk::platform {

SequencerLoader::SequencerLoader(int rate)
    : loading_(std::async(std::launch::async, [rate] {
        Started s{std::make_unique<Sequencer>(rate), {}};
        if (!s.sequencer->start(s.why)) s.sequencer.reset();
        // Reading the sound font leaves megabytes of freed work space in this thread's heap,
        // which would otherwise stay with the program.
        malloc_trim(0);
        return s;
      })) {}

SequencerLoader::~SequencerLoader() {
  if (loading_.valid()) loading_.wait();
}

std::unique_ptr<Sequencer> SequencerLoader::take(std::string& why) {
  if (!loading_.valid()) {
    why = "No sequencer is available.";
    return nullptr;
  }
  Started s = loading_.get();
  why = s.why;
  return std::move(s.sequencer);
}

}  // namespace vk::platform
