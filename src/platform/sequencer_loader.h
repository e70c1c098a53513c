// The music synthesizer started on a thread of its own: loading the sound font takes longer
// than the rest of the program's start, and the first frame need not wait for it. The window
// takes the started sequencer once it is ready (the first track waits for it in the meantime,
// not the program).
#pragma once
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/sequencer.h"

namespace vk::platform {

class SequencerLoader {
 public:
  // Begins loading at once, for the tracks (all of the sound font when none are given).
  SequencerLoader(int rate, std::vector<std::string> tracks = {});
  // Waits for a load still running, so that nothing outlives the program's audio.
  ~SequencerLoader();
  SequencerLoader(const SequencerLoader&) = delete;
  SequencerLoader& operator=(const SequencerLoader&) = delete;

  // The started sequencer, once, waiting for the load if it still runs; null with the reason
  // (as Sequencer::start gives it) when it could not start, or when it was taken before.
  std::unique_ptr<Sequencer> take(std::string& why);
  // True once take would not wait.
  bool ready() const;

 private:
  struct Started {
    std::unique_ptr<Sequencer> sequencer;
    std::string why;
  };
  std::future<Started> loading_;
};

}  // namespace vk::platform
