// Synthesises the game's sounds into WAV files (16-bit PCM, mono, 22050 Hz). Deterministic: the same
// program writes the same bytes every time, so the files under assets/sounds can be regenerated.
//
//   make_sounds assets/sounds
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kPeak = 0.7079;  // -3 dBFS: loud, with room left for the mixer

using Wave = std::vector<float>;

// Rounds to the nearest sample, so 0.2 s is 4410 samples.
int samplesFor(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }

// Deterministic white noise in [-1, 1].
class Noise {
 public:
  // Seed 0 is replaced because the xorshift would stay at zero for ever and next() would return a
  // constant -1.
  explicit Noise(std::uint32_t seed) : s_(seed ? seed : 1) {}
  float next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return static_cast<float>(s_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t s_;
};

// One-pole low-pass: cheap, smooth, enough to take the fizz off noise.
class LowPass {
 public:
  // a is the share of the remaining distance to x covered in one sample; at 2500 Hz it is 1 -
  // exp(-0.712) = 0.51. The cutoff may change from sample to sample, since y_ is the sole state.
  // That state also means separate signals need separate filters.
  float run(float x, double cutoffHz) {
    const double a = 1.0 - std::exp(-2.0 * kPi * cutoffHz / kRate);
    y_ += static_cast<float>(a) * (x - y_);
    return y_;
  }

 private:
  float y_ = 0;
};

// Phase accumulator: sweeping tones stay continuous when their frequency changes.
class Phase {
 public:
  // Returns the phase before the step, so a tone starts at 0. Phase is counted in cycles and kept
  // in [0, 1), the range pulse() and triangle() expect.
  double advance(double hz) {
    const double p = p_;
    p_ += hz / kRate;
    p_ -= std::floor(p_);
    return p;
  }

 private:
  double p_ = 0;
};

// Correction that rounds off a jump at phase 0 within one sample on either side; dt is the phase
// step per sample. It runs from -1 at the jump to 0 one sample later, and from 0 up to 1 over the
// sample before. Halfway, the values are -0.25 and 0.25.
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

// Band-limited pulse wave with the given duty cycle: the chiptune voice without harsh aliasing.
double pulse(double phase, double hz, double duty) {
  // The rising edge lies at phase 0 and the falling one at duty, which the shifted phase moves to
  // 0 so the same correction can be subtracted. At phase 0 the result before centring is 1 - 1 =
  // 0, the middle of the jump. With duty 0.25 the centred levels are 1.5 and -0.5, so the output
  // can exceed 1.
  const double dt = hz / kRate;
  double v = phase < duty ? 1.0 : -1.0;
  v += polyBlep(phase, dt);
  double shifted = phase + (1.0 - duty);
  shifted -= std::floor(shifted);
  v -= polyBlep(shifted, dt);
  return v - (2.0 * duty - 1.0);  // centred: a narrow pulse would otherwise carry a DC offset
}

// Goes from 1 at phase 0 to -1 at 0.5 and back. The value has no jump at the wrap, so it does
// without polyBlep().
double triangle(double phase) { return 4.0 * std::abs(phase - 0.5) - 1.0; }

// Moves by equal ratios in equal times, then stays at `to`. From 190 to 50 Hz over 0.12 s it
// passes 97.5 Hz at 0.06 s, not the arithmetic middle of 120. Both frequencies must be above zero.
double expSweep(double from, double to, double t, double over) {
  return from * std::pow(to / from, std::min(t / over, 1.0));
}

// Attack then exponential decay.
double punch(double t, double attack, double decay) {
  return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}

void normalize(Wave& w, double peak) {
  float top = 0;
  for (float s : w) top = std::max(top, std::abs(s));
  // Silence has no peak to scale to and would divide by zero, so it is left alone.
  if (top <= 0) return;
  const float k = static_cast<float>(peak / top);
  for (float& s : w) s *= k;
}

// Short fades at both ends so a one-shot never starts or stops with a click.
void fadeEnds(Wave& w, double inSeconds, double outSeconds) {
  // Lengths are capped at the wave's size, so a very short wave is not indexed out of range. The
  // first and last samples become exactly 0.
  const int in = std::min<int>(samplesFor(inSeconds), static_cast<int>(w.size()));
  const int out = std::min<int>(samplesFor(outSeconds), static_cast<int>(w.size()));
  for (int i = 0; i < in; ++i) w[i] *= static_cast<float>(i) / in;
  for (int i = 0; i < out; ++i) w[w.size() - 1 - i] *= static_cast<float>(i) / out;
}

Wave hit() {
  Wave w(samplesFor(0.2));
  Phase body;
  Noise noise(11);
  LowPass click;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double thump = std::sin(2 * kPi * body.advance(expSweep(190, 50, t, 0.12))) * punch(t, 0.002, 0.055);
    const double knock = click.run(noise.next(), 2500) * punch(t, 0.0005, 0.008);
    // tanh bends the sum softly towards 1 instead of cutting it off. Its gain sets how squashed
    // and dense the hit sounds; the final level is set by normalize() in main().
    w[i] = static_cast<float>(std::tanh(1.8 * (thump + 0.9 * knock)));
  }
  fadeEnds(w, 0.0005, 0.02);
  return w;
}

Wave damage() {
  Wave w(samplesFor(0.32));
  Phase body, crack;
  Noise noise(23);
  float held = 0;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Sample-and-hold at a low rate and few levels: the crunch.
    if (i % 7 == 0) held = std::round(noise.next() * 12.0f) / 12.0f;
    const double crunch = held * punch(t, 0.001, 0.07);
    const double thump = std::sin(2 * kPi * body.advance(expSweep(140, 55, t, 0.15))) * punch(t, 0.002, 0.09);
    const double snap = pulse(crack.advance(expSweep(420, 160, t, 0.08)), 300, 0.3) * punch(t, 0.001, 0.03);
    w[i] = static_cast<float>(std::tanh(2.2 * (0.55 * crunch + 0.8 * thump + 0.35 * snap)));
  }
  fadeEnds(w, 0.0005, 0.03);
  return w;
}

Wave death() {
  const double length = 1.2;
  Wave w(samplesFor(length));
  Phase tone, wobble;
  Noise noise(37);
  LowPass toneFilter, noiseFilter;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double vibrato = 1.0 + 0.03 * std::sin(2 * kPi * wobble.advance(7.0));
    const double hz = expSweep(560, 65, t, length) * vibrato;
    const double voice = toneFilter.run(static_cast<float>(pulse(tone.advance(hz), hz, 0.5)), 1800);
    const double hiss = noiseFilter.run(noise.next(), expSweep(4000, 400, t, length)) * std::exp(-t / 0.35);
    // The second factor is 1 until 0.3 s before the end, then falls linearly: at 1.05 s it is 0.5.
    // The exponential alone would still be clearly audible at the cut.
    const double env = punch(t, 0.005, 0.9) * std::min(1.0, (length - t) / 0.3);
    w[i] = static_cast<float>(env * (0.75 * voice + 0.6 * hiss));
  }
  fadeEnds(w, 0.001, 0.05);
  return w;
}

// A clean beep with a touch of square for presence.
Wave beep(double hz, double seconds, double decay) {
  Wave w(samplesFor(seconds));
  Phase p;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double ph = p.advance(hz);
    const double v = 0.8 * std::sin(2 * kPi * ph) + 0.2 * pulse(ph, hz, 0.5);
    w[i] = static_cast<float>(v * punch(t, 0.003, decay));
  }
  fadeEnds(w, 0.001, 0.02);
  return w;
}

Wave tick() { return beep(880, 0.18, 0.06); }
Wave go() { return beep(1760, 0.6, 0.22); }

// Adds to what is already there and lengthens the target with silence when needed. Sums may pass
// 1, because levels are scaled after mixing.
void mixAt(Wave& into, const Wave& part, double atSeconds, float gain) {
  const std::size_t at = samplesFor(atSeconds);
  if (into.size() < at + part.size()) into.resize(at + part.size(), 0.0f);
  for (std::size_t i = 0; i < part.size(); ++i) into[at + i] += gain * part[i];
}

// "3", "2", "1", "GO!": one beep a second, the way the match counts down.
Wave countdown() {
  Wave w;
  for (int n = 0; n < 3; ++n) mixAt(w, tick(), n, 1.0f);
  mixAt(w, go(), 3.0, 1.0f);
  return w;
}

// Makes the end run seamlessly into the start: the last `fade` seconds of a longer take are blended
// over the first ones, so the loop point sits inside continuous sound.
Wave seamless(const std::function<float(double)>& source, double length, double fade) {
  const int n = samplesFor(length), x = samplesFor(fade);
  Wave take(n + x);
  // The source is called once per sample in rising order. It may keep oscillator and filter state
  // between calls, as sawBlade() does, so this order must stay.
  for (int i = 0; i < n + x; ++i) take[i] = source(static_cast<double>(i) / kRate);
  Wave w(take.begin(), take.begin() + n);
  for (int i = 0; i < x; ++i) {
    const double a = 0.5 - 0.5 * std::cos(kPi * i / x);  // 0 -> 1
    // At i = 0 the result is take[n], the sample that directly followed take[n - 1], which is now
    // the last one of the loop. By the end of the fade the sound has moved over to the start of
    // the take. The fade must not be longer than the loop.
    w[i] = static_cast<float>(a * take[i] + (1 - a) * take[n + i]);
  }
  return w;
}

Wave sawBlade() {
  Phase motor, teeth;
  Noise noise(41);
  LowPass body, air;
  // The time argument is unused because the phases and filters carry the position. They are
  // captured by reference, which works since seamless() finishes calling before they go out of
  // scope.
  auto sample = [&](double) {
    const double hz = 175;
    const double buzz = pulse(motor.advance(hz), hz, 0.35);
    const double chatter = 0.6 + 0.4 * std::sin(2 * kPi * teeth.advance(32));
    const float n = noise.next();
    const double zing = n - air.run(n, 2500);  // the bright part of the noise
    return static_cast<float>(body.run(static_cast<float>(buzz), 3000) * chatter + 0.25 * zing);
  };
  return seamless(sample, 1.2, 0.15);
}

Wave gunshot() {
  Wave w(samplesFor(0.5));
  Phase boom;
  Noise noise(53);
  LowPass crack, tail;
  for (std::size_t i = 0; i < w.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // One noise value feeds both filters, so the echo is a duller, slower-fading version of the
    // bang itself.
    const float n = noise.next();
    const double bang = crack.run(n, expSweep(9000, 900, t, 0.06)) * punch(t, 0.0008, 0.035);
    const double low = std::sin(2 * kPi * boom.advance(expSweep(110, 40, t, 0.15))) * punch(t, 0.001, 0.08);
    const double echo = tail.run(n, 1200) * 0.5 * std::exp(-t / 0.15);
    w[i] = static_cast<float>(std::tanh(2.5 * (bang + 0.9 * low + echo)));
  }
  fadeEnds(w, 0.0003, 0.05);
  return w;
}

// --- Music ------------------------------------------------------------------------------------------

double noteHz(const std::string& name) {
  // The position of a letter is its distance from C in semitones, with blanks for the black keys:
  // C 0, E 4, F 5, B 11. A4 gives 12 * 5 + 9 = 69 and so 440 Hz; G#2 gives 44 and 103.8 Hz. Names
  // need a capital letter and a one-digit octave.
  static const char* letters = "C D EF G A B";
  const int letter = static_cast<int>(std::string(letters).find(name[0]));
  std::size_t i = 1;
  int semis = letter;
  if (name[i] == '#') semis += 1, ++i;
  if (name[i] == 'b') semis -= 1, ++i;
  const int octave = name[i] - '0';
  const int midi = 12 * (octave + 1) + semis;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

struct Note {
  int step = 0;    // sixteenth notes from the start of the loop
  int length = 1;  // in sixteenths
  double hz = 0;   // 0 = rest
};

// "E5:2 G5:2 -:4" (note:sixteenths, "-" a rest) into timed notes, one after another.
std::vector<Note> phrase(const std::vector<std::string>& bars) {
  std::vector<Note> out;
  int step = 0;
  for (const std::string& bar : bars) {
    std::size_t pos = 0;
    while (pos < bar.size()) {
      const std::size_t end = std::min(bar.find(' ', pos), bar.size());
      const std::string item = bar.substr(pos, end - pos);
      pos = end + 1;
      if (item.empty()) continue;
      const std::size_t colon = item.find(':');
      const int len = std::stoi(item.substr(colon + 1));
      const std::string pitch = item.substr(0, colon);
      if (pitch != "-") out.push_back({step, len, noteHz(pitch)});
      step += len;
    }
  }
  return out;
}

struct Chord {
  std::string root, third, fifth;  // e.g. "C3", "E3", "G3"
};

struct Song {
  int stepSamples;  // samples per sixteenth: a whole number, so the loop is sample-exact
  std::vector<Note> lead;
  std::vector<Chord> chords;  // one a bar
  double leadDuty;
};

int songSteps(const Song& s) { return static_cast<int>(s.chords.size()) * 16; }

// A voice that sounds one note: envelope and waveform. Adds into out from sample `at`.
void renderNote(Wave& out, std::size_t at, int samples, const std::function<double(double, double)>& wave,
                double hz, double gain, double decayTo) {
  Phase p;
  const int tail = samplesFor(0.03);
  for (int i = 0; i < samples + tail; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double env = std::min(1.0, t / 0.004);
    // After the 4 ms attack the level sinks towards decayTo and holds there. With 0.55 it is 0.55
    // + 0.45 * 0.37 = 0.72 after 0.09 s. The release then fades it to zero over `tail`, beyond the
    // given length.
    env *= decayTo + (1.0 - decayTo) * std::exp(-t / 0.09);
    if (i >= samples) env *= 1.0 - static_cast<double>(i - samples) / tail;
    const double vibrato = t > 0.15 ? 1.0 + 0.004 * std::sin(2 * kPi * 5.5 * t) : 1.0;
    out[(at + i) % out.size()] += static_cast<float>(gain * env * wave(p.advance(hz * vibrato), hz));
  }
}

void renderLead(Wave& out, const Song& s) {
  for (const Note& n : s.lead) {
    // The gate closes 20 ms early and the 30 ms release follows, so a note overlaps the next by
    // about 10 ms while repeated pitches still separate.
    const int gate = n.length * s.stepSamples - samplesFor(0.02);
    renderNote(out, static_cast<std::size_t>(n.step) * s.stepSamples, gate,
               [&s](double ph, double hz) { return pulse(ph, hz, s.leadDuty); }, n.hz, 0.32, 0.55);
  }
}

// Eighth notes on the root with octave and fifth jumps: the classic chiptune bass.
void renderBass(Wave& out, const Song& s) {
  // r is the root an octave below the chord's written note, R the written root and f the fifth an
  // octave down. Over a C chord these are about 65, 131 and 98 Hz.
  const char* pattern[8] = {"r", "r", "R", "r", "f", "r", "R", "f"};
  for (std::size_t bar = 0; bar < s.chords.size(); ++bar) {
    const Chord& c = s.chords[bar];
    for (int e = 0; e < 8; ++e) {
      const std::string which = pattern[e];
      double hz = noteHz(c.root) / 2;
      if (which == "R") hz *= 2;
      if (which == "f") hz = noteHz(c.fifth) / 2;
      const std::size_t at = (bar * 16 + e * 2) * s.stepSamples;
      renderNote(out, at, 2 * s.stepSamples - samplesFor(0.015),
                 [](double ph, double) { return triangle(ph); }, hz, 0.42, 0.8);
    }
  }
}

// Quiet broken chords a sixteenth apart, an octave above the bass.
void renderArpeggio(Wave& out, const Song& s) {
  for (std::size_t bar = 0; bar < s.chords.size(); ++bar) {
    const Chord& c = s.chords[bar];
    // Root, third, fifth and the root another octave up, taken in turn by st % 4: over C this
    // climbs C4, E4, G4, C5 four times a bar.
    const double tones[4] = {noteHz(c.root) * 2, noteHz(c.third) * 2, noteHz(c.fifth) * 2, noteHz(c.root) * 4};
    for (int st = 0; st < 16; ++st) {
      const std::size_t at = (bar * 16 + st) * s.stepSamples;
      renderNote(out, at, s.stepSamples - samplesFor(0.01),
                 [](double ph, double hz) { return pulse(ph, hz, 0.125); }, tones[st % 4], 0.07, 0.3);
    }
  }
}

// Calls hit once per sample with rising time, so the drum may keep phase and filter state.
void addDrum(Wave& out, std::size_t at, const std::function<float(double)>& hit, double seconds, double gain) {
  const int n = samplesFor(seconds);
  for (int i = 0; i < n; ++i) out[(at + i) % out.size()] += static_cast<float>(gain * hit(double(i) / kRate));
}

void renderDrums(Wave& out, const Song& s) {
  Noise noise(71);
  LowPass snareTone, hatCut;
  for (int st = 0; st < songSteps(s); ++st) {
    const std::size_t at = static_cast<std::size_t>(st) * s.stepSamples;
    const int inBar = st % 16;
    // Kick on beats one and three, with an extra one at step 10 of every second bar. The snare
    // takes beats two and four, the hat each eighth note, louder on the beat.
    if (inBar == 0 || inBar == 8 || (inBar == 10 && (st / 16) % 2 == 1)) {
      // The kick owns a new Phase each time, so its sweep starts from phase 0. Snare and hat
      // instead share one running noise source, which makes successive hits differ.
      auto kick = [p = Phase()](double t) mutable {
        return static_cast<float>(std::sin(2 * kPi * p.advance(expSweep(150, 45, t, 0.08))) * punch(t, 0.001, 0.07));
      };
      addDrum(out, at, kick, 0.2, 0.55);
    }
    if (inBar == 4 || inBar == 12) {
      auto snare = [&](double t) { return static_cast<float>(snareTone.run(noise.next(), 5000) * punch(t, 0.001, 0.06)); };
      addDrum(out, at, snare, 0.18, 0.45);
    }
    if (inBar % 2 == 0) {
      auto hat = [&](double t) {
        const float n = noise.next();
        return static_cast<float>((n - hatCut.run(n, 6000)) * punch(t, 0.0005, 0.015));
      };
      addDrum(out, at, hat, 0.05, inBar % 4 == 0 ? 0.12 : 0.08);
    }
  }
}

// Notes that ring past the end wrap round to the start, so the loop is seamless.
Wave renderSong(const Song& s) {
  // The full length must exist before rendering, because the voices take their positions modulo
  // out.size(); a song therefore needs at least one chord. No fadeEnds() here: it would cut a dip
  // into the loop point.
  Wave out(static_cast<std::size_t>(songSteps(s)) * s.stepSamples, 0.0f);
  renderLead(out, s);
  renderBass(out, s);
  renderArpeggio(out, s);
  renderDrums(out, s);
  return out;
}

// Roots are written an octave above where the bass mostly plays them and an octave below the
// arpeggio. The G# makes kE a major chord, which pulls back to kAm when the driving loop restarts.
const Chord kC{"C3", "E3", "G3"}, kG{"G2", "B2", "D3"}, kAm{"A2", "C3", "E3"}, kF{"F2", "A2", "C3"},
    kE{"E2", "G#2", "B2"};

Wave musicBright() {
  Song s;
  s.stepSamples = 2800;  // about 118 beats a minute; 8 bars = 16.25 s
  s.leadDuty = 0.25;
  s.chords = {kC, kG, kAm, kF, kC, kG, kF, kG};
  s.lead = phrase({"E5:2 G5:2 C6:4 B5:2 G5:2 E5:4", "D5:2 G5:2 B5:4 A5:2 G5:2 D5:4",
                   "C5:2 E5:2 A5:4 G5:2 E5:2 C5:2 E5:2", "F5:4 A5:2 C6:2 A5:4 G5:4",
                   "E5:2 G5:2 C6:2 E6:2 D6:4 C6:4", "B5:2 A5:2 G5:2 B5:2 D6:4 B5:4",
                   "A5:2 C6:2 A5:2 F5:2 G5:4 A5:2 B5:2", "D6:4 B5:2 G5:2 D5:4 -:4"});
  return renderSong(s);
}

Wave musicDriving() {
  Song s;
  s.stepSamples = 2205;  // 150 beats a minute; 8 bars = 12.8 s
  s.leadDuty = 0.5;
  s.chords = {kAm, kF, kC, kG, kAm, kF, kG, kE};
  s.lead = phrase({"A5:3 E5:1 A5:2 B5:2 C6:4 B5:2 A5:2", "A5:3 F5:1 A5:2 C6:2 A5:4 G5:2 F5:2",
                   "G5:3 E5:1 G5:2 C6:2 E6:4 D6:2 C6:2", "B5:4 D6:4 G5:4 B5:4",
                   "A5:3 E5:1 A5:2 B5:2 C6:4 D6:2 E6:2", "F6:4 E6:2 D6:2 C6:4 A5:4",
                   "B5:2 C6:2 D6:4 G5:2 B5:2 D6:4", "E6:4 G#5:4 B5:4 E5:4"});
  return renderSong(s);
}

// --- Output -----------------------------------------------------------------------------------------

void put16(std::ofstream& f, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  f.write(b, 2);
}
void put32(std::ofstream& f, std::uint32_t v) {
  put16(f, static_cast<std::uint16_t>(v & 0xffff));
  put16(f, static_cast<std::uint16_t>(v >> 16));
}

bool writeWav(const std::string& path, const Wave& w) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  const std::uint32_t bytes = static_cast<std::uint32_t>(w.size() * 2);
  f.write("RIFF", 4);
  // The 36 is the rest of the 44-byte header after this field. For the 4410 samples of hit.wav,
  // the data is 8820 bytes and this field 8856.
  put32(f, 36 + bytes);
  f.write("WAVEfmt ", 8);
  // Size of the format block that follows: kind, channels, sample rate, bytes per second, bytes
  // per sample frame and bits per sample. The rate fields must match kRate and the mono 16-bit
  // data, or players run at the wrong speed.
  put32(f, 16);
  put16(f, 1);  // PCM
  put16(f, 1);  // mono
  put32(f, kRate);
  put32(f, kRate * 2);
  put16(f, 2);
  put16(f, 16);
  f.write("data", 4);
  put32(f, bytes);
  for (float s : w) {
    // The clamp keeps an overshoot from wrapping round to the opposite sign in 16 bits.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  return static_cast<bool>(f);
}

struct Sound {
  const char* file;
  std::function<Wave()> make;
  double peak = kPeak;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sounds OUTDIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  const std::vector<Sound> sounds = {
      {"hit.wav", hit},
      {"damage.wav", damage},
      {"death.wav", death},
      {"countdown_tick.wav", tick},
      {"countdown_go.wav", go},
      {"countdown.wav", countdown},
      {"saw.wav", sawBlade, 0.5},  // a steady buzz: at -6 dB it is about as loud as a hit
      {"gunshot.wav", gunshot},
      {"music_bright.wav", musicBright},
      {"music_driving.wav", musicDriving},
  };

  for (const Sound& s : sounds) {
    Wave w = s.make();
    // Scales each finished sound to its own peak, so gains inside the generators only balance
    // their parts against one another. A single factor for the whole wave leaves loop points
    // intact.
    normalize(w, s.peak);
    const std::string path = (dir / s.file).string();
    if (!writeWav(path, w)) {
      std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%-20s %6.2f s\n", s.file, static_cast<double>(w.size()) / kRate);
  }
  return 0;
}
