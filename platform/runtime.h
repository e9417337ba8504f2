#pragma once
// The run-time library as the programs call it: one object per running program, over the
// machine. Its statements keep the run time's semantics (text window, cursor, colour codes,
// pictures, record files, chaining, error trapping).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/errors.h"
#include "platform/io/record_file.h"
#include "platform/machine/machine.h"
#include "platform/screen/draw_macro.h"
#include "platform/screen/text_colours.h"
#include "platform/text/numbers.h"
#include "platform/text/sjis.h"
#include "platform/text/text_ops.h"

namespace sirvel {

enum class LineKind { kLine = 0, kOutline = 1, kFilled = 2 };

// Where PRINT output goes: the text screen at the cursor or the printer.
class PrintChannel {
 public:
  virtual ~PrintChannel() = default;
  virtual void Put(const Text& bytes) = 0;  // raw bytes, no line feed
  virtual void LineFeed() = 0;
  virtual int Column() const = 0;  // 1-based column of the next byte

  void PrintStr(const Text& t) { Put(t); }
  void PrintStrEnd(const Text& t = Text()) {
    Put(t);
    LineFeed();
  }
  void PrintStrComma(const Text& t);  // then on to the next 14-column zone
  void PrintInt(long long v) { Put(StrFromInt(v) + " "); }
  void PrintIntEnd(long long v) {
    PrintInt(v);
    LineFeed();
  }
  void PrintDouble(double v) { Put(StrFromDouble(v) + " "); }
  void PrintDoubleEnd(double v) {
    PrintDouble(v);
    LineFeed();
  }
  void PrintFormatted(const Text& picture, double v) { Put(FormatPicture(picture, v)); }
};

class Runtime : public PrintChannel {
 public:
  explicit Runtime(Machine& machine);
  ~Runtime() override;
  Machine& machine() { return machine_; }

  // ---- Screen ----
  void SetScreenMode(int a, int b, int c, int d);
  void SetPalette(int attribute, int colour_value);
  void ClearScreen();          // the whole screen, text and graphics
  void ClearScreen(int mode);  // 0 text and graphics, 1 graphics, 2 the rows of the text window
  void SetTextWindow(int top, int bottom);
  void SetCursor(int row, int col);
  void SetCursor(int row, int col, int shown);
  void SetCursor(int row, int col, int shown, int first_scan, int last_scan);
  void HideCursor();  // shown 0 alone: hides the cursor where it is
  void SetColor(int code);
  void SetColor(int code, int background);
  int CursorRow() const;
  int CursorCol() const;
  int ScreenCharAt(int row, int col) const;

  // PRINT at the cursor: PrintStr, PrintStrEnd, ... of PrintChannel.
  void Put(const Text& bytes) override;
  void LineFeed() override;
  int Column() const override;
  void PrintEndNoNewline() {}  // a statement ending in ";": nothing more is printed
  // LPRINT: the statement's items go to the printer.
  PrintChannel& PrinterSelect();

  // ---- Graphics ----
  void LineDraw(int x1, int y1, int x2, int y2, int attribute, LineKind kind = LineKind::kLine);
  void DrawMacro(const Text& commands);
  int ReadPixel(int x, int y);
  void SetViewport(int x1, int y1, int x2, int y2);
  void ResetViewport();
  void Beep();

  // ---- Keyboard, date ----
  // "" when no key is waiting (the front end is polled, so an idle loop does not spin),
  // one character, or a zero byte and the key code.
  Text ReadKey();
  Text CurrentDate() const;

  // ---- Record files (file numbers 1 to 15) ----
  // Opens the file by its bare name in the current directory for random access; a missing
  // file is created. A device name opens the device. Opened for reading only, the file must
  // be there, a read-only file can be read, and PutRecord is refused (see FileAccess).
  //
  // The records put between an open and its close reach the file together, at the close
  // (GetRecord sees them before): a save happens whole or not at all (see RecordFile). A
  // failed save is the close's error, and the file stays as it was. A close on the way out of
  // an error (an exception unwinding past the open), and an error stop that tears the run time
  // down, save nothing. ChainProgram, EndProgram and a program's return save every open file.
  void OpenFile(const Text& name, int number, int record_length = 256,
                FileAccess access = FileAccess::kReadWrite);
  // Is `name` a plain file of the current directory (no path, no wildcard)?
  bool FileExists(const Text& name) const;
  Text GetRecord(int number, int record);
  void PutRecord(int number, int record, const Text& image);
  void CloseFile(int number);  // saves, or raises the save's error (57, 75)
  // A save made of several opens: while it is held, the close of a written file keeps the new
  // contents with the run time instead of the file, and a later open of the same file starts
  // from them. CommitHeldSave then puts each such file in its place in one step (raising the
  // save's error, the files as they were), DropHeldSave forgets them.
  void HoldSave();
  void CommitHeldSave();
  void DropHeldSave();
  int NextFileNumber() const;
  // The control data of the device opened under `number` (error 5 for a file).
  std::vector<uint8_t> DeviceIoctlRead(int number);

  // ---- Programs ----
  [[noreturn]] void ChainProgram(const Text& file);
  // Runs the text through the command interpreter and returns when it ends.
  void RunShellCommand(const Text& command);
  [[noreturn]] void EndProgram();
  SharedBlock& Shared();

  // ---- Errors ----
  using ErrorHandler = std::function<void(int number)>;
  void SetErrorHandler(ErrorHandler handler);
  // The number of the error being handled, for a handler to read (0 before any).
  int ErrorCode() const { return error_code_; }
  // Runs one statement. A run-time error inside it goes to the handler, and the program goes on
  // after the statement (a value it was computing is not stored); without a handler the error
  // ends the program.
  template <typename F>
  void Trap(F&& statement) {
    try {
      statement();
    } catch (const RuntimeError& e) {
      if (!handler_) throw;
      error_code_ = e.number();
      handler_(e.number());
    }
  }

 private:
  class PrinterChannel;
  Machine& machine_;
  std::unique_ptr<PrinterChannel> printer_channel_;
  DrawPen pen_;
  ErrorHandler handler_;
  int error_code_ = 0;
  struct OpenEntry {
    std::unique_ptr<RecordFile> file;
    const DosFileSystem::Device* device = nullptr;
    int exceptions_at_open = 0;  // more in flight at the close: it is on the way out of one
    std::string path;            // the file's path in the current directory
  };
  std::map<int, OpenEntry> files_;
  bool holding_save_ = false;
  // The closed opens of a held save whose commit is still to come, by the path they were
  // opened at.
  std::map<std::string, std::unique_ptr<RecordFile>> held_;
  int exceptions_at_start_;  // exceptions in flight when the run time was made

  // Closes every open file in the order of their numbers.
  void CloseAllFiles();
};

}  // namespace sirvel
