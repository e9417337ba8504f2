#include "platform/runtime.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "platform/pc98/bios.h"
#include "platform/screen/screen_image.h"

namespace sirvel {

namespace {

constexpr int kZoneWidth = 14;

// The palette after the screen mode is set: the 16 attributes in the usual colours.
constexpr int kDefaultPalette[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

std::string TrimmedUpper(const Text& t) {
  return StrUpper(StrRTrim(StrLTrim(t)));
}

// Runs the command text through /bin/sh in `dir` and waits for it. The text is handed to the
// shell unchanged: running what the user registered is the point of the feature.
void RunHostCommand(const std::string& dir, const std::string& command) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return;
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(127);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

void PrintChannel::PrintStrComma(const Text& t) {
  Put(t);
  const int col = Column();
  const int next = ((col - 1) / kZoneWidth + 1) * kZoneWidth + 1;
  if (next > 80) {
    LineFeed();
  } else {
    Put(StrSpaces(next - col));
  }
}

// LPRINT output: bytes to the machine's printer, with the column kept for the zones.
class Runtime::PrinterChannel : public PrintChannel {
 public:
  explicit PrinterChannel(Machine& m) : machine_(m) {}
  void Put(const Text& bytes) override {
    machine_.printer().Write(bytes);
    column_ += static_cast<int>(bytes.size());
  }
  void LineFeed() override {
    machine_.printer().Write("\n");
    column_ = 1;
  }
  int Column() const override { return column_; }

 private:
  Machine& machine_;
  int column_ = 1;
};

Runtime::Runtime(Machine& machine)
    : machine_(machine),
      printer_channel_(std::make_unique<PrinterChannel>(machine)),
      exceptions_at_start_(std::uncaught_exceptions()) {}

Runtime::~Runtime() {
  // A program that ends by returning ends as EndProgram does, its written files committed;
  // with no program left to stop, a failed commit only leaves the file as it was. Torn down by
  // an error instead, the run time discards what its files hold.
  if (std::uncaught_exceptions() > exceptions_at_start_) return;
  try {
    CloseAllFiles();
  } catch (const RuntimeError&) {
  }
}

// ---- Screen ----

void Runtime::SetScreenMode(int, int, int, int) {
  // Every program of the suite sets the same mode: 640 x 400 graphics, 80 x 25 text.
  GraphicsPlane& g = machine_.graphics();
  g.Clear();
  for (int a = 0; a < 16; ++a) g.SetPalette(a, kDefaultPalette[a]);
  TextGrid& t = machine_.text();
  t.Clear();
  t.SetColour(7);
  t.SetCursorShown(false);
  pen_ = DrawPen{};
}

void Runtime::SetPalette(int attribute, int colour_value) {
  if (attribute < 0 || attribute > 15) RaiseError(kErrIllegalCall);
  machine_.graphics().SetPalette(attribute, colour_value);
}

void Runtime::ClearScreen() {
  ClearScreen(0);
}

void Runtime::ClearScreen(int mode) {
  TextGrid& t = machine_.text();
  switch (mode) {
    case 0: {
      machine_.graphics().Clear();
      const int top = t.WindowTop(), bottom = t.WindowBottom();
      t.SetWindow(1, kTextRows);
      t.ClearWindow();
      t.SetWindow(top, bottom);
      t.SetCursor(top, 1);
      break;
    }
    case 1:
      machine_.graphics().Clear();
      break;
    case 2:
      t.ClearWindow();
      break;
    default:
      RaiseError(kErrIllegalCall);
  }
}

void Runtime::SetTextWindow(int top, int bottom) {
  if (top < 1 || bottom > kTextRows || top > bottom) RaiseError(kErrIllegalCall);
  machine_.text().SetWindow(top, bottom);
}

void Runtime::SetCursor(int row, int col) {
  if (row < 1 || row > kTextRows || col < 1 || col > kTextCols) RaiseError(kErrIllegalCall);
  machine_.text().SetCursor(row, col);
}

void Runtime::SetCursor(int row, int col, int shown) {
  SetCursor(row, col);
  machine_.text().SetCursorShown(shown != 0);
}

void Runtime::SetCursor(int row, int col, int shown, int first_scan, int last_scan) {
  SetCursor(row, col, shown);
  machine_.text().SetCursorShape(first_scan, last_scan);
}

void Runtime::HideCursor() {
  machine_.text().SetCursorShown(false);
}

void Runtime::SetColor(int code) {
  if (code < 0 ||
      (code > 15 && code != kColourPrompt && code != kColourError && code != kColourPrintPause)) {
    RaiseError(kErrIllegalCall);
  }
  machine_.text().SetColour(code);
}

void Runtime::SetColor(int code, int /*background*/) {
  // The text layer has no background of its own: the graphics show through.
  SetColor(code);
}

int Runtime::CursorRow() const {
  return machine_.text().CursorRow();
}
int Runtime::CursorCol() const {
  return machine_.text().CursorCol();
}
int Runtime::ScreenCharAt(int row, int col) const {
  return machine_.text().ScreenCharAt(row, col);
}

void Runtime::Put(const Text& bytes) {
  machine_.text().Write(bytes);
}
void Runtime::LineFeed() {
  machine_.text().NewLine();
}
int Runtime::Column() const {
  return machine_.text().CursorCol();
}
PrintChannel& Runtime::PrinterSelect() {
  return *printer_channel_;
}

// ---- Graphics ----

void Runtime::LineDraw(int x1, int y1, int x2, int y2, int attribute, LineKind kind) {
  GraphicsPlane& g = machine_.graphics();
  switch (kind) {
    case LineKind::kLine:
      g.Line(x1, y1, x2, y2, attribute);
      break;
    case LineKind::kOutline:
      g.BoxOutline(x1, y1, x2, y2, attribute);
      break;
    case LineKind::kFilled:
      g.FillBox(x1, y1, x2, y2, attribute);
      break;
  }
  pen_.x = x2;
  pen_.y = y2;
}

void Runtime::DrawMacro(const Text& commands) {
  sirvel::DrawMacro(machine_.graphics(), pen_, commands);
}

// Through the graphics BIOS's point read (interrupt AFh), which a program may hook.
int Runtime::ReadPixel(int x, int y) {
  return machine_.pc98().ReadPixel(x, y);
}

void Runtime::SetViewport(int x1, int y1, int x2, int y2) {
  machine_.graphics().SetViewport(x1, y1, x2, y2);
}
void Runtime::ResetViewport() {
  machine_.graphics().ResetViewport();
}
void Runtime::Beep() {
  machine_.Beep();
}

// ---- Keyboard, date ----

Text Runtime::ReadKey() {
  Keyboard& k = machine_.keyboard();
  if (k.Empty()) machine_.Poll(PollReason::kKey);
  return k.Take();
}

Text Runtime::CurrentDate() const {
  return machine_.CurrentDate();
}

// ---- Record files ----

void Runtime::OpenFile(const Text& name, int number, int record_length, FileAccess access) {
  if (number < 1 || number > 15) RaiseError(kErrBadFileNumber);
  if (files_.count(number)) RaiseError(kErrFileAlreadyOpen);
  const std::string bare = TrimmedUpper(name);
  OpenEntry entry;
  if (const DosFileSystem::Device* device = machine_.dos().FindDevice(bare)) {
    entry.device = device;
  } else {
    if (!IsPlainDosName(bare)) RaiseError(kErrBadFileName);  // no paths, no wildcards
    DosFileSystem& dos = machine_.dos();
    const std::string path = dos.Resolve(bare).value_or(dos.PathFor(bare));
    entry.file = std::make_unique<RecordFile>(path, record_length, access);
    if (auto held = held_.find(path); held != held_.end())
      entry.file->StartFrom(held->second->Contents());
    entry.path = path;
  }
  entry.exceptions_at_open = std::uncaught_exceptions();
  files_[number] = std::move(entry);
}

bool Runtime::FileExists(const Text& name) const {
  const std::string bare = TrimmedUpper(name);
  return IsPlainDosName(bare) && machine_.dos().Resolve(bare).has_value();
}

Text Runtime::GetRecord(int number, int record) {
  auto it = files_.find(number);
  if (it == files_.end() || !it->second.file) RaiseError(kErrBadFileNumber);
  if (record < 1) RaiseError(kErrBadRecordNumber);
  return it->second.file->Get(record);
}

void Runtime::PutRecord(int number, int record, const Text& image) {
  auto it = files_.find(number);
  if (it == files_.end() || !it->second.file) RaiseError(kErrBadFileNumber);
  if (record < 1) RaiseError(kErrBadRecordNumber);
  it->second.file->Put(record, image);
}

void Runtime::CloseFile(int number) {
  auto it = files_.find(number);
  if (it == files_.end()) return;
  // The number is free again whatever the commit does.
  OpenEntry entry = std::move(it->second);
  files_.erase(it);
  // Closed on the way out of an error (the stack unwinding past the statements that wrote),
  // the file keeps its old contents: only a close that the program reaches saves.
  if (!entry.file || std::uncaught_exceptions() > entry.exceptions_at_open) return;
  if (holding_save_) {
    if (entry.file->HasUncommitted()) held_[entry.path] = std::move(entry.file);
    return;
  }
  entry.file->Commit();
}

void Runtime::HoldSave() {
  holding_save_ = true;
}

void Runtime::CommitHeldSave() {
  holding_save_ = false;
  std::map<std::string, std::unique_ptr<RecordFile>> held = std::move(held_);
  held_.clear();
  for (const auto& [path, file] : held) file->Commit();
}

void Runtime::DropHeldSave() {
  holding_save_ = false;
  held_.clear();
}

void Runtime::CloseAllFiles() {
  // Every file is closed, also when the commit of one fails; the first failure is raised.
  std::optional<RuntimeError> failure;
  while (!files_.empty()) {
    try {
      CloseFile(files_.begin()->first);
    } catch (const RuntimeError& e) {
      if (!failure) failure = e;
    }
  }
  if (failure) throw *failure;
}

int Runtime::NextFileNumber() const {
  for (int n = 1; n <= 15; ++n) {
    if (!files_.count(n)) return n;
  }
  RaiseError(kErrTooManyFiles);
}

std::vector<uint8_t> Runtime::DeviceIoctlRead(int number) {
  auto it = files_.find(number);
  if (it == files_.end() || !it->second.device) RaiseError(kErrIllegalCall);
  return it->second.device->control_data;
}

// ---- Programs ----

void Runtime::ChainProgram(const Text& file) {
  const std::string bare = TrimmedUpper(file);
  // Only a plain program file of the current directory is ever started.
  if (!IsPlainDosName(bare) || !machine_.dos().Resolve(bare)) RaiseError(kErrFileNotFound);
  // As DOS would flush them when the program ends: what the files hold is saved first, and a
  // failed save is this statement's error.
  CloseAllFiles();
  throw ChainRequest{bare};
}

void Runtime::RunShellCommand(const Text& command) {
  // The command interpreter finds a program of the suite by its bare name, as DOS would
  // (NAME, NAME.COM, NAME.EXE); such a program runs on this machine, in this screen.
  const std::string word = TrimmedUpper(command);
  if (IsPlainDosName(word) || IsPlainDosName(word + ".EXE")) {
    for (const std::string& candidate : {word, word + ".COM", word + ".EXE"}) {
      if (!IsPlainDosName(candidate)) continue;
      if (!machine_.dos().Resolve(candidate)) continue;
      if (machine_.options().programs && machine_.options().programs->Find(candidate)) {
        machine_.RunChild(candidate);
        return;
      }
    }
  }
  // Anything else is the user's own command, run by the host's shell in the suite directory.
  RunHostCommand(machine_.dos().Directory(), SjisToUtf8(command));
}

void Runtime::EndProgram() {
  CloseAllFiles();  // saved as a chain saves them
  throw EndRequest{};
}

SharedBlock& Runtime::Shared() {
  return machine_.shared();
}

// ---- Errors ----

void Runtime::SetErrorHandler(ErrorHandler handler) {
  handler_ = std::move(handler);
}

}  // namespace sirvel
