#pragma once
// A port service for tests: fixed device lists, a journal of what was opened, closed and sent, opens that can be
// made to fail, and a way to make an open input receive a message or report an error.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "midi/port_service.h"

namespace pw::test {

class FakePortService final : public PortService {
 public:
  std::vector<std::string> outputs{"Default (Cable A)", "Cable A", "Cable B"};
  std::vector<std::string> inputs{"Cable A", "Cable B", "Cable C"};
  std::set<int> failingOutputs;
  std::set<int> failingInputs;
  bool listsThrow = false;
  std::string problemText;
  bool connectionsBroken = false;  // every open port has lost its device (it went away and came back)
  std::function<void()> devicesChanged;

  std::vector<std::string> journal;  // "open in 1", "close in 1", "open out 2", "close out 2"
  std::vector<Bytes> sent;

  std::vector<std::string> outputNames() override {
    if (listsThrow) {
      throw PortFailure("cannot count");
    }
    return outputs;
  }
  std::vector<std::string> inputNames() override { return inputs; }
  std::string problem() const override { return problemText; }
  void setDevicesChanged(std::function<void()> changed) override { devicesChanged = std::move(changed); }

  std::unique_ptr<MidiOutputPort> openOutput(int entry, PortErrorHandler onError) override {
    if (failingOutputs.count(entry)) {
      throw PortFailure("device busy");
    }
    journal.push_back("open out " + std::to_string(entry));
    outputError_ = std::move(onError);
    return std::make_unique<Output>(*this, entry);
  }

  std::unique_ptr<MidiInputPort> openInput(int entry, InputHandlers handlers) override {
    if (failingInputs.count(entry)) {
      throw PortFailure("device busy");
    }
    journal.push_back("open in " + std::to_string(entry));
    openInputs_[entry] = std::move(handlers);
    return std::make_unique<Input>(*this, entry);
  }

  bool inputOpen(int entry) const { return openInputs_.count(entry) != 0; }

  // The open input `entry` receives a message, as its driver would deliver it.
  void receive(int entry, const Bytes& bytes) {
    auto it = openInputs_.find(entry);
    if (it != openInputs_.end() && it->second.message) {
      it->second.message(MidiMessage::fromBytes(bytes));
    }
  }
  void inputError(int entry, const std::string& text) {
    auto it = openInputs_.find(entry);
    if (it != openInputs_.end() && it->second.error) {
      it->second.error(text);
    }
  }
  void outputError(const std::string& text) {
    if (outputError_) {
      outputError_(text);
    }
  }

 private:
  class Output final : public MidiOutputPort {
   public:
    Output(FakePortService& service, int entry) : service_(service), entry_(entry) {}
    ~Output() override { service_.journal.push_back("close out " + std::to_string(entry_)); }
    void send(ByteView message) override { service_.sent.emplace_back(message.begin(), message.end()); }
    bool connected() const override { return !service_.connectionsBroken; }
    void abandon() override { service_.journal.push_back("abandon out " + std::to_string(entry_)); }

   private:
    FakePortService& service_;
    int entry_;
  };
  class Input final : public MidiInputPort {
   public:
    Input(FakePortService& service, int entry) : service_(service), entry_(entry) {}
    ~Input() override {
      service_.openInputs_.erase(entry_);
      service_.journal.push_back("close in " + std::to_string(entry_));
    }
    bool connected() const override { return !service_.connectionsBroken; }

   private:
    FakePortService& service_;
    int entry_;
  };

  std::map<int, InputHandlers> openInputs_;
  PortErrorHandler outputError_;
};

}  // namespace pw::test
