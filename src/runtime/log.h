#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace beltsim {

// The debug log. Nothing in it is shown to the player.
class Log {
 public:
  virtual ~Log() = default;
  virtual void write(std::string_view line) = 0;

  // Runs a step. If it throws, logs the prefix followed by the error's message and returns false.
  template <typename Step>
  bool guard(std::string_view prefix, Step&& step) {
    try {
      step();
      return true;
    } catch (const std::exception& error) {
      write(std::string(prefix).append(error.what()));
      return false;
    }
  }
};

// The prefix of an error that nobody expected. It ends the handler or set-up that it arose in, no more.
inline constexpr std::string_view kUncaughtError = "Uncaught error: ";

// The prefix of an error in the work that follows a tap on the stage: the tap effect's, and the item
// chooser's when it changes the belt. The log has always called both so.
inline constexpr std::string_view kStageTapError = "Error onClickStage";

}  // namespace beltsim
