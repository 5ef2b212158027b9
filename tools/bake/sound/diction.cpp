#include "bake/sound/diction.h"

#include <flite/flite.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "bake/sound/pronunciation.h"
#include "runtime/owned.h"

// This header is for C alone, and the voices come without any.
extern "C" {
#include <flite/cst_cg.h>

cst_voice* register_cmu_us_rms(const char* folder);
cst_voice* register_cmu_us_awb(const char* folder);
cst_voice* register_cmu_us_slt(const char* folder);
}

namespace beltsim::studio {
namespace {

using Utterance = Owned<cst_utterance, delete_utterance>;
using Track = Owned<cst_track, delete_track>;

// Flite makes each voice once and keeps it.
cst_voice* voiceOf(Speaker speaker) {
  constexpr std::array kRegistrars{register_cmu_us_rms, register_cmu_us_awb, register_cmu_us_slt};
  return kRegistrars[static_cast<std::size_t>(speaker)](nullptr);
}

void giveNamesTheirPhones(cst_utterance* utterance) {
  for (const cst_item* token = relation_head(utt_relation(utterance, "Token")); token != nullptr;
       token = item_next(token)) {
    const std::string word = item_name(token);
    if (!word.starts_with(kInventedMark)) continue;
    item_set(token, "phones", val_readlist_string(phonesOf(word.substr(1)).c_str()));
    item_set_string(token, "name", word.substr(1).c_str());
  }
}

// Flite cannot be told to leave out the waveform, but a listener may break it off at once.
void breakOffWaveform(cst_utterance* utterance) {
  cst_audio_streaming_info* listener = new_audio_streaming_info();
  listener->min_buffsize = 1;
  listener->asc = [](const cst_wave*, int, int, int, cst_audio_streaming_info*) {
    return CST_AUDIO_STREAM_STOP;
  };
  feat_set(utterance->features, "streaming_info", audio_streaming_info_val(listener));
}

std::vector<SpeechFrame> framesOf(cst_utterance* utterance) {
  cst_cg_db* model = val_cg_db(utt_feat_val(utterance, "cg_db"));
  const Track track(mlpg(val_track(utt_feat_val(utterance, "param_track")), model));
  std::vector<SpeechFrame> frames;
  int index = 0;
  for (const cst_item* phone = relation_head(utt_relation(utterance, "Segment")); phone != nullptr;
       phone = item_next(phone)) {
    const int end =
        std::min<int>(std::lround(item_feat_float(phone, "end") / kFrameSeconds), track->num_frames);
    SpeechFrame frame;
    frame.isVowel = ffeature_string(phone, "ph_vc") == std::string_view("+");
    frame.isStressed = frame.isVowel && ffeature_int(phone, "R:SylStructure.parent.stress") == 1;
    if (item_name(phone) == std::string_view("pau")) index = end;
    for (; index < end; ++index) {
      frame.hertz = track->frames[index][0];
      std::copy_n(track->frames[index] + 1, frame.cepstrum.size(), frame.cepstrum.begin());
      frames.push_back(frame);
    }
  }
  return frames;
}

}  // namespace

std::vector<SpeechFrame> dictionOf(const std::string& phrase, Speaker speaker) {
  static std::mutex fliteTurn;
  const std::scoped_lock turn(fliteTurn);
  const Utterance utterance(new_utterance());
  utt_set_input_text(utterance.get(), phrase.c_str());
  utt_init(utterance.get(), voiceOf(speaker));
  default_tokenization(utterance.get());
  giveNamesTheirPhones(utterance.get());
  breakOffWaveform(utterance.get());
  if (utt_synth_tokens(utterance.get()) == nullptr) throw std::runtime_error("Flite cannot read " + phrase);
  return framesOf(utterance.get());
}

}  // namespace beltsim::studio
