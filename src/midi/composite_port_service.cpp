/*
 * Merges the device lists of several port services into one numbered list and records, for each
 * merged entry, which part and which of that part's entries it came from. outputNames and
 * inputNames rebuild these maps on every call. openOutput and openInput translate a merged entry
 * back and open it on its part, reading the lists first if they were never read or a part was
 * added since. A part whose listing throws contributes nothing, so the others still appear.
 */
#include "midi/composite_port_service.h"

#include <exception>
#include <optional>
#include <utility>

namespace pw {

namespace {

// A part that cannot list its devices contributes none; the others still count.
std::vector<std::string> namesOf(PortService& part, std::vector<std::string> (PortService::*list)()) {
  try {
    return (part.*list)();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

CompositePortService::CompositePortService(std::vector<PortService*> parts) : parts_(std::move(parts)) {}

void CompositePortService::add(PortService& part) {
  parts_.push_back(&part);
  // The new part changes the numbering, so the next open rebuilds the maps before it translates an
  // entry.
  outputsRead_ = false;
  inputsRead_ = false;
}

std::vector<std::string> CompositePortService::outputNames() {
  std::vector<std::string> names;
  outputs_.clear();
  for (PortService* part : parts_) {
    const std::vector<std::string> partNames = namesOf(*part, &PortService::outputNames);
    if (partNames.empty()) {
      continue;
    }
    // Only the first part with outputs keeps its entry 0. With parts listing [Default A, A1] and
    // [Default B, B1, B2], the merged list is Default A, A1, B1, B2, and merged entry 2 maps to
    // the second part's entry 1.
    if (outputs_.empty()) {
      names.push_back(partNames[0]);
      outputs_.push_back({part, 0});
    }
    // Each part's own default entry stands for one of its devices, which follow.
    for (std::size_t i = 1; i < partNames.size(); ++i) {
      names.push_back(partNames[i]);
      outputs_.push_back({part, static_cast<int>(i)});
    }
  }
  outputsRead_ = true;
  return names;
}

std::vector<std::string> CompositePortService::inputNames() {
  std::vector<std::string> names;
  inputs_.clear();
  for (PortService* part : parts_) {
    const std::vector<std::string> partNames = namesOf(*part, &PortService::inputNames);
    // Inputs have no default entry to drop, so every part's entries are kept, in part order.
    for (std::size_t i = 0; i < partNames.size(); ++i) {
      names.push_back(partNames[i]);
      inputs_.push_back({part, static_cast<int>(i)});
    }
  }
  inputsRead_ = true;
  return names;
}

std::optional<CompositePortService::Place> CompositePortService::locate(const std::vector<Place>& places, int entry) {
  // A negative or past-the-end entry gives nullopt, which the open calls turn into PortFailure.
  if (entry < 0 || static_cast<std::size_t>(entry) >= places.size()) {
    return std::nullopt;
  }
  return places[static_cast<std::size_t>(entry)];
}

std::unique_ptr<MidiOutputPort> CompositePortService::openOutput(int entry, PortErrorHandler onError) {
  // The lists are read only when the map was never built or a part was added; otherwise the map
  // from the last outputNames call is used, so the entry refers to that list.
  if (!outputsRead_) {
    outputNames();
  }
  const auto place = locate(outputs_, entry);
  if (!place) {
    throw PortFailure("no such output: " + std::to_string(entry));
  }
  return place->part->openOutput(place->entry, std::move(onError));
}

std::unique_ptr<MidiInputPort> CompositePortService::openInput(int entry, InputHandlers handlers) {
  if (!inputsRead_) {
    inputNames();
  }
  const auto place = locate(inputs_, entry);
  if (!place) {
    throw PortFailure("no such input: " + std::to_string(entry));
  }
  return place->part->openInput(place->entry, std::move(handlers));
}

void CompositePortService::setDevicesChanged(std::function<void()> changed) {
  for (PortService* part : parts_) {
    // Every part gets its own copy of the same callback.
    part->setDevicesChanged(changed);
  }
}

std::string CompositePortService::problem() const {
  std::string all;
  for (const PortService* part : parts_) {
    const std::string text = part->problem();
    if (text.empty()) {
      continue;
    }
    // Parts without a problem add nothing, so no empty line appears between two reported problems.
    if (!all.empty()) {
      all += "\r\n";
    }
    all += text;
  }
  return all;
}

}  // namespace pw
