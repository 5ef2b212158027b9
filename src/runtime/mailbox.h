#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>

namespace beltsim {

// Carries messages from one thread of a back end to another, in order.
template <typename Message>
class Mailbox {
 public:
  void post(Message message) {
    {
      const std::scoped_lock lock(mutex_);
      messages_.push_back(std::move(message));
    }
    posted_.notify_one();
  }

  std::optional<Message> take() {
    const std::scoped_lock lock(mutex_);
    return pop();
  }

  // Waits for a message. Empty only when `closing` has been asked to stop.
  std::optional<Message> await(const std::stop_token& closing = {}) {
    std::unique_lock lock(mutex_);
    posted_.wait(lock, closing, [this] { return !messages_.empty(); });
    return pop();
  }

 private:
  std::optional<Message> pop() {
    if (messages_.empty()) return std::nullopt;
    Message message = std::move(messages_.front());
    messages_.pop_front();
    return message;
  }

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<Message> messages_;
};

}  // namespace beltsim
