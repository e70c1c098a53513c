#include "platform/sequencer_loader.h"

#include <malloc.h>

#include <chrono>

namespace vk::platform {

SequencerLoader::SequencerLoader(int rate, std::vector<std::string> tracks)
    : loading_(std::async(std::launch::async, [rate, tracks = std::move(tracks)] {
        Started s{std::make_unique<Sequencer>(rate), {}};
        if (!s.sequencer->start(s.why, tracks)) s.sequencer.reset();
        // Reading the sound font leaves megabytes of freed work space in this thread's heap,
        // which would otherwise stay with the program.
        malloc_trim(0);
        return s;
      })) {}

SequencerLoader::~SequencerLoader() {
  if (loading_.valid()) loading_.wait();
}

bool SequencerLoader::ready() const {
  return !loading_.valid() ||
         loading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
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
