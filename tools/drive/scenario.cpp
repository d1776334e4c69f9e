/*
 * Reads a scenario line by line and plays it on a Playthrough. Run splits the text into words,
 * RunLines walks the lines and unrolls repeats, and Execute looks up a command in a table that the
 * constructor fills. Commands such as include, try and if call back into Run or Execute, so they
 * nest. The remembered values and the data server are shared by the whole run, while _file follows
 * the file being played, for relative paths and error messages.
 */
#include "scenario.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "app/game.h"
#include "app/outside_services.h"
#include "data-server/data_server.h"
#include "engine/core/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "inspect.h"
#include "looks.h"
#include "monkey.h"

namespace Drive {

using namespace Engine;

namespace {

/// Says where it happened already.
struct LineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Throws no Failure, so that a mistyped number ends the scenario even under try.
double Number(const std::string& word) {
  const Node node = Node().WithText(word);
  if (!node.IsNumber()) throw std::invalid_argument(fmt::format("expected a number, found '{}'", word));
  return node.Number();
}

/// In pixels, or as a share of the screen's side: "70%".
float Coordinate(const std::string& word, float side) {
  if (word.ends_with('%')) return static_cast<float>(Number(word.substr(0, word.size() - 1))) / 100 * side;
  return static_cast<float>(Number(word));
}

// Each share is of its own side: on a 1280x720 screen, "50%" and "25%" give 640, 180.
Vec2 Point(const std::string& x, const std::string& y) {
  const Vec2 screen = Service<Screen>().Size();
  return {Coordinate(x, screen.x), Coordinate(y, screen.y)};
}

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream stream(line);
  // A word in quotes may hold spaces. A # starts a comment only where a word would begin, so "a#b"
  // stays one word. At the end of the line the read fails and ends the loop.
  for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) words.push_back(word);
  return words;
}

}  // namespace

Vec2Int ParseSize(const std::string& text) {
  const std::size_t x = text.find('x');
  if (x == text.npos) throw std::invalid_argument(fmt::format("expected a size such as 1280x720, found '{}'", text));
  return {ToInt(Number(text.substr(0, x))), ToInt(Number(text.substr(x + 1)))};
}

// Each entry of the table gives the fewest and the most arguments, then the function, which gets
// the words after the command's name.
Interpreter::Interpreter(Playthrough& play) : _play(play), _hand(play) {
  AddDeviceCommands();
  AddTouchCommands();
  AddStateCommands();
  // The path is relative to the file that includes it. Run puts _file back afterwards, so the
  // lines after the include resolve their paths as before.
  _commands["include"] = {1, 1, [this](Words w) {
                            const std::filesystem::path file = _file.parent_path() / w[0];
                            std::ifstream text(file);
                            if (!text) throw std::invalid_argument("can't read " + file.string());
                            Run(text, file);
                          }};
  // Swallows a Failure only: an unknown command, a wrong argument or an error in the log still
  // ends the scenario. So does a failure inside an included file, as it arrives here as a
  // LineError.
  _commands["try"] = {1, SIZE_MAX, [this](Words w) {
                        try {
                          Execute(w);
                        } catch (const Failure&) {
                        }
                      }};
  // Three words make the condition and the rest a command. A missing object doesn't count as
  // false: Read throws.
  _commands["if"] = {4, SIZE_MAX, [this](Words w) {
                       if (Satisfies(Read(w[0], w[1]), Recall(w[2]))) Execute(w.subspan(3));
                     }};
}

Interpreter::~Interpreter() = default;

void Interpreter::AddDeviceCommands() {
  _commands["wait"] = {1, 1, [this](Words w) { _play.Wait(Number(w[0])); }};
  _commands["back"] = {0, 0, [this](Words) {
                         Service<Input>().PressBack();
                         _play.Step(2);
                       }};
  _commands["type"] = {1, 1, [this](Words w) {
                         Service<Input>().Type(w[0]);
                         _play.Step(2);
                       }};
  _commands["online"] = {0, 0, [](Words) { Service<Device>().SetReachable(true); }};
  _commands["offline"] = {0, 0, [](Words) { Service<Device>().SetReachable(false); }};
  // The game talks to this server from its next launch on, as to the real one.
  _commands["serve"] = {1, 1, [this](Words w) {
                          // Made once and kept, so that a second serve changes the folder of the
                          // same server.
                          if (!_server) _server = std::make_unique<Services::DataServer>();
                          _server->ServeFolder(_file.parent_path() / w[0]);
                          setenv("VOSTREL_DATA_SERVER", _server->Url("config").c_str(), 1);
                        }};
  _commands["server"] = {1, 2, [this](Words w) {
                           using Mood = Services::DataServer::Mood;
                           static const std::map<std::string, Mood> moods = {{"serving", Mood::Serving},
                                                                             {"stalling", Mood::Stalling},
                                                                             {"missing", Mood::Missing},
                                                                             {"damaging", Mood::Damaging}};
                           const auto mood = moods.find(w[0]);
                           // Both mistakes are told by one message, and the check must come first,
                           // since the line below uses _server and mood.
                           if (!_server || mood == moods.end()) {
                             throw std::invalid_argument(
                                 "server needs a serve first, and serving, stalling, "
                                 "missing or damaging");
                           }
                           _server->SetMood(mood->second, w.size() > 1 ? w[1] : "");
                         }};
  // Puts up a banner that no scene of the game shows, so that what it opens can be played.
  _commands["promote"] = {1, 2, [this](Words w) {
                            // A wrong second word is caught before the banner is touched. A single
                            // word shows the banner, and "off" after it takes it away.
                            if ((w.size() > 1 && w[1] != "off") || !App::PromoteBanner(w[0], w.size() == 1)) {
                              throw std::invalid_argument(
                                  "promote needs vertical, or carousel where the settings give one, and may end with "
                                  "off");
                            }
                            _play.Step(2);
                          }};
  _commands["pause"] = {0, 0, [this](Words) { _play.Game().SetPaused(true); }};
  _commands["resume"] = {0, 0, [this](Words) { _play.Game().SetPaused(false); }};
  _commands["restart"] = {0, 0, [this](Words) { _play.Restart(); }};
  _commands["kill"] = {0, 0, [this](Words) { _play.Kill(); }};
  // Only the clock jumps and no frame runs, whereas wait plays the frames in between.
  _commands["skip"] = {1, 1, [](Words w) { Service<Clock>().Skip(TimeSpan::FromSeconds(Number(w[0]))); }};
  _commands["size"] = {1, 1, [this](Words w) {
                         Service<Screen>().SetSize(ParseSize(w[0]));
                         _play.Step(2);
                       }};
  _commands["testpanel"] = {0, 0, [this](Words) {
                              App::AddTestPanel();
                              _play.Step(2);
                            }};
  // Changes only the options, so the running game keeps its language until a restart or kill.
  _commands["language"] = {1, 1, [this](Words w) { _play.Options().language = w[0]; }};
  // This path is relative to the current folder, whereas looks takes its reference from the
  // scenario's folder.
  _commands["screenshot"] = {1, 1, [](Words w) { Service<Graphics>().Screenshot().SavePng(w[0]); }};
  _commands["looks"] = {1, 2, [this](Words w) {
                          CheckLooks(_file.parent_path() / w[0], w.size() > 1 ? Number(w[1]) : DefaultTolerance,
                                     updateLooks);
                        }};
}

void Interpreter::AddTouchCommands() {
  // The coordinates may be recalled: with "300" remembered as x, "$x-10" presses at 290. These
  // three commands go past _hand, which doesn't learn where they put finger 0, so a pull after
  // them still starts from the hand's own last position.
  _commands["down"] = {3, 3, [this](Words w) {
                         Service<Input>().Press(ToInt(Number(w[0])), Point(Recall(w[1]), Recall(w[2])));
                         _play.Step();
                       }};
  _commands["move"] = {3, 3, [this](Words w) {
                         Service<Input>().Move(ToInt(Number(w[0])), Point(Recall(w[1]), Recall(w[2])));
                         _play.Step();
                       }};
  _commands["up"] = {1, 1, [this](Words w) {
                       Service<Input>().Release(ToInt(Number(w[0])));
                       _play.Step();
                     }};
  _commands["tap"] = {1, 1, [this](Words w) { _hand.Tap(w[0]); }};
  _commands["grab"] = {1, 1, [this](Words w) { _hand.Grab(w[0]); }};
  _commands["carry"] = {1, 1, [this](Words w) { _hand.Carry(w[0]); }};
  // The point is an offset here: "50%" "0" pulls half a screen to the right. A given time is
  // turned into at least one frame, because with none the finger wouldn't move at all.
  _commands["pull"] = {2, 3, [this](Words w) {
                         _hand.MoveBy(Point(w[0], w[1]),
                                      w.size() > 2 ? std::max(1, ToInt(Number(w[2]) * Time::FramesPerSecond)) : 15);
                       }};
  _commands["rub"] = {2, 2, [this](Words w) { _hand.Rub(w[0], Number(w[1])); }};
  _commands["drop"] = {0, 0, [this](Words) { _hand.Drop(); }};
  _commands["drag"] = {2, 2, [this](Words w) {
                         _hand.Grab(w[0]);
                         _hand.Carry(w[1]);
                         _hand.Drop();
                       }};
  _commands["reveal"] = {1, 1, [this](Words w) { _hand.Reveal(w[0]); }};
  // Needs a seed in the options, as it is read without a check.
  _commands["monkey"] = {1, 1, [this](Words w) { Monkey(_play, Number(w[0]), *_play.Options().seed); }};
}

void Interpreter::AddStateCommands() {
  // With no time to wait, this looks once and runs no frame.
  _commands["expect"] = {3, 3, [this](Words w) { Await(w, 0); }};
  _commands["until"] = {4, 4, [this](Words w) { Await(w, Number(w[3])); }};
  _commands["print"] = {2, 2, [](Words w) { fmt::print("{} {} = {}\n", w[0], w[1], Read(w[0], w[1])); }};
  // Keeps the value as text, so that words can be recalled as well as numbers.
  _commands["remember"] = {3, 3, [this](Words w) { _remembered[w[0]] = Read(w[1], w[2]); }};
  _commands["tree"] = {0, 1, [](Words w) { fmt::print("{}", Tree(w.empty() ? "" : w[0])); }};
  _commands["allow"] = {1, 1, [this](Words w) { _play.Allow(w[0]); }};
  _commands["given"] = {2, 2, [](Words w) { Call(w[0], w[1]); }};
}

// Replaces a $name in a wanted value. With coins remembered as "12", ">=$coins" becomes ">=12" and
// ">=$coins-5" becomes ">=7". What stands before the $ is kept as the relation. A name ends at the
// first + or -, so it can't hold either, and only with such a sign must the remembered text be a
// number.
std::string Interpreter::Recall(const std::string& wanted) const {
  const std::size_t dollar = wanted.find('$');
  if (dollar == wanted.npos) return wanted;
  const std::size_t sign = wanted.find_first_of("+-", dollar);
  const auto found = _remembered.find(wanted.substr(dollar + 1, sign - dollar - 1));
  if (found == _remembered.end()) throw std::invalid_argument(fmt::format("nothing was remembered for '{}'", wanted));
  const std::string relation = wanted.substr(0, dollar);
  if (sign == wanted.npos) return relation + found->second;
  return fmt::format("{}{}", relation, Number(found->second) + Number(wanted.substr(sign)));
}

void Interpreter::Await(Words w, double seconds) {
  // Recalled once, before any frame runs, so the goal stays the same during the wait.
  const std::string wanted = Recall(w[2]);
  for (int frame = 0;; ++frame) {
    std::string problem;
    try {
      const std::string actual = Read(w[0], w[1]);
      if (Satisfies(actual, wanted)) return;
      // Kept for the throw below, so that the message tells the last value seen. An object that
      // doesn't exist yet counts as a problem too, and is waited for in the same way.
      problem = fmt::format("{} {} is {}, expected {}", w[0], w[1], actual, wanted);
    } catch (const Failure& missing) {
      problem = missing.what();
    }
    // Checked after looking, so the last frame counts: one second at 60 frames a second gives 60
    // steps and 61 looks.
    if (frame >= seconds * Time::FramesPerSecond) throw Failure(problem);
    _play.Step();
  }
}

// Reads the text to its end before the first command runs, which holds for standard input too.
// Empty lines and comments are dropped but still counted, so that errors give the number seen in
// an editor.
void Interpreter::Run(std::istream& text, const std::filesystem::path& file) {
  std::vector<Line> lines;
  int number = 0;
  for (std::string line; std::getline(text, line);) {
    ++number;
    if (auto words = Split(line); !words.empty()) lines.push_back({number, std::move(words)});
  }
  const std::filesystem::path outer = std::exchange(_file, file);
  RunLines(lines);
  _file = outer;
}

// Runs plain lines through Execute and the body of a repeat through itself, once a round. A done
// without its repeat reaches Execute and fails there as an unknown command.
void Interpreter::RunLines(std::span<const Line> lines) {
  for (auto line = lines.begin(); line != lines.end(); ++line) {
    const Line& current = *line;
    try {
      if (current.words[0] != "repeat") {
        Execute(current.words);
        continue;
      }
      const auto body = line + 1;
      // Finds the done that belongs to this repeat. With one repeat inside, depth goes 1, 2, 1, 0.
      // Afterwards line stands on that done, so the body ends just before it and the outer loop
      // steps over it.
      for (int depth = 1; depth > 0; depth += (line->words[0] == "repeat") - (line->words[0] == "done")) {
        if (++line == lines.end()) throw std::invalid_argument("'repeat' without 'done'");
      }
      const Words w = current.words;
      const bool hasGoal = w.size() == 6 && w[2] == "until";
      if (w.size() != 2 && !hasGoal) throw std::invalid_argument("expected: repeat N [until OBJECT MEMBER VALUE]");
      // Worked out anew before each round, so that the body may change both the member and the
      // remembered value. A missing object throws and ends the repeat.
      const auto reached = [&] { return hasGoal && Satisfies(Read(w[3], w[4]), Recall(w[5])); };
      // The goal is tested before the first round too, so a goal already met plays nothing.
      for (int round = 0; round < Number(w[1]) && !reached(); ++round) RunLines({body, line});
      // If the rounds ran out first, this throws with the actual and the wanted value; otherwise
      // it returns at once.
      if (hasGoal) Await(w.subspan(3), 0);
    } catch (const LineError&) {
      // An error from a nested line or an included file names its place already, and passes
      // through unchanged so that the innermost line is the one reported.
      throw;
    } catch (const std::exception& error) {
      throw LineError(fmt::format("{}:{}: {}: {}", _file.string(), current.number, current.words[0], error.what()));
    }
  }
}

void Interpreter::Execute(Words words) {
  const auto found = _commands.find(words[0]);
  if (found == _commands.end()) throw std::invalid_argument("unknown command");
  const auto& [least, most, run] = found->second;
  // The limits don't count the command's own name, hence the 1 taken off.
  if (words.size() - 1 < least || words.size() - 1 > most) throw std::invalid_argument("wrong number of arguments");
  run(words.subspan(1));
  // Some commands run no frame, such as given, so an error they log is caught here and put down to
  // the right line.
  _play.CheckLog();
}

}  // namespace Drive
