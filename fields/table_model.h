// The table window's logic: the rows of a table of involutes (or of angles)
// from the texts of its From, To and Step fields, their texts, the status
// line and the copied text; and TableFields, which links three Fields to it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "computation/extended.h"
#include "computation/field_texts.h"
#include "fields/field.h"

namespace fields {

// What the first column holds: angles (RadioButton1, the start) or involute
// values (RadioButton2).
enum class TableDirection : std::uint8_t { AngleToInvolute, InvoluteToAngle };

// The three fields, in the order of their place in the window.
enum class TableField : std::uint8_t { From, To, Step };

struct TableTexts {
  std::string from, to, step;
  friend bool operator==(const TableTexts&, const TableTexts&) = default;
};

// The texts each direction starts with.
TableTexts StartTexts(TableDirection direction);

// The most rows a table has; more is an error of the status line.
inline constexpr std::size_t kMaxTableRows = 10'000;

// The status line's texts; "%" stands for a field's caption or a count.
inline constexpr std::string_view kStatusNotNumber = "Поле «%»: не число";
inline constexpr std::string_view kStatusOutOfRange = "Поле «%»: вне допустимого диапазона";
inline constexpr std::string_view kStatusTooManyRows = "Слишком много строк: % (не более 10 000)";

// "1 строка", "2 строки", "5 строк", "11 строк", "21 строка": the count with
// the Russian plural form of "строка"; counts of five digits or more have
// a blank between groups of three ("10 000 строк").
std::string RowCountText(std::uint64_t count);

// One computed row: the angle in degrees and in radians and its involute.
// Angle rows: degrees is the row's value a_k, radians a_k * kRadiansPerDegree,
// involute Involute(radians), as the main window computes them. Involute
// rows: involute is the row's value X_k, degrees FindAlfa(X_k rounded to
// double, kSolverTolerance), radians degrees * kRadiansPerDegree.
struct TableRow {
  computation::Extended degrees = 0;
  computation::Extended radians = 0;
  computation::Extended involute = 0;
};

// One computation of a table from its texts, under one set of field texts
// (precision, angle form, separators). A value: compute a new one for every
// change.
//
// A field is wrong when its text does not read by the rule of its column
// (the angle field's rule for angles, DMS included when the choice has it;
// the involute field's rule for involutes; an overflow while reading counts
// as not a number), or when its value lies outside the main window's field
// range: From and To as the angle field (kAngleMin <= a < kAngleLimit) or the
// involute field (kInvoluteMin <= X <= kInvoluteMax); Step above 0 and at
// most the range's width. With a wrong field there are no rows.
//
// Rows: k = 0, 1, ... while from + k * step <= to, compared exactly on the
// decimal values the texts spell (degrees, minutes and seconds too), so
// 0...45 by 0.5 has 91 rows and ends at 45, and 0...0.3 by 0.1 has 4. (A
// text the reading rule makes zero, such as "1e-9999", counts as zero; of a
// longer text than any that reads, the first 6,000 digits count.) The value
// of row k is the reading, by the column's rule, of the exact decimal text
// of from + k * step (its first 40 significant digits and a stand-in for
// the rest): the value the main window computes when that text is typed,
// which is the extended value nearest to it for every text of at most 19
// significant digits. More than kMaxTableRows rows: none, and an error
// status.
class TableModel {
 public:
  TableModel(TableDirection direction, const TableTexts& texts,
             const computation::FieldTexts& fieldTexts);

  TableDirection direction() const { return direction_; }
  const computation::FieldTexts& fieldTexts() const { return fieldTexts_; }

  // Whether each field reads and lies in its range (From, To, Step).
  bool fieldOk(TableField field) const { return ok_[static_cast<std::size_t>(field)]; }

  // The rows when every field is right and there are at most kMaxTableRows;
  // none otherwise.
  std::size_t rowCount() const { return rows_.size(); }
  const TableRow& row(std::size_t k) const { return rows_[k]; }

  // How many rows from, to and step make, when every field is right (even
  // beyond kMaxTableRows; exact below 10^18, the largest uint64 from there
  // on); 0 otherwise.
  std::uint64_t stepsCount() const { return count_; }

  // The status line: RowCountText, or the first wrong field, or too many rows.
  const std::string& status() const { return status_; }
  // The status line tells of an error (shown in red).
  bool statusIsError() const { return statusError_; }

  // The column headers of this direction (design::kAngleTableColumns or
  // kInvoluteTableColumns).
  std::span<const std::string_view, 3> headers() const;
  static constexpr std::size_t kColumns = 3;

  // A cell's text as the list shows it: angles in degrees by the angle
  // field's display (DMS when chosen), radians and involutes in decimal at
  // the chosen precision, with the regional separators.
  std::string cellText(std::size_t row, std::size_t column) const;

  // The copied text: the header line, then one line for each row of `rows`
  // (indices below rowCount(), in the order given; empty: every row), the
  // cells separated by a tab and each line, the last one too, ended by
  // `lineEnd`. Cells hold the digits shown, with the regional decimal
  // separator and no thousands separator, so that a spreadsheet with the
  // same regional settings reads them as numbers.
  std::string copyText(std::span<const std::size_t> rows, std::string_view lineEnd) const;

 private:
  std::string text(const TableRow& row, std::size_t column,
                   const computation::FieldTexts& texts) const;

  TableDirection direction_;
  computation::FieldTexts fieldTexts_;
  computation::FieldTexts copyTexts_;  // fieldTexts_ without thousands separator
  std::array<bool, 3> ok_{};
  std::uint64_t count_ = 0;
  std::vector<TableRow> rows_;
  std::string status_;
  bool statusError_ = false;
};

// Links the table window's three fields to a TableModel. Each direction
// keeps its own texts: switching shows the other direction's texts (its
// start texts until the user types into them), so nothing typed is lost.
// After every change (a field's text, the direction, the field texts) the
// table is computed again, each field colored black or red by fieldOk(),
// and the handler given to onRecomputed() called. The fields must outlive
// it; the window routes each field's change notification to fieldChange().
class TableFields {
 public:
  // Writes the angle direction's start texts into the fields and computes.
  TableFields(Field& From, Field& To, Field& Step, computation::FieldTexts fieldTexts);
  TableFields(const TableFields&) = delete;
  TableFields& operator=(const TableFields&) = delete;

  // A field's text changed (typed, pasted, deleted); a change this object
  // caused itself is ignored.
  void fieldChange();
  void setDirection(TableDirection direction);
  TableDirection direction() const { return direction_; }
  // The main window's choice or separators changed.
  void setFieldTexts(computation::FieldTexts fieldTexts);

  const TableModel& model() const { return model_; }

  // Called after each computation; a later registration replaces it.
  void onRecomputed(std::function<void()> handler);

 private:
  void recompute();
  TableTexts& current();

  Field& From_;
  Field& To_;
  Field& Step_;
  std::array<TableTexts, 2> texts_;
  TableDirection direction_ = TableDirection::AngleToInvolute;
  computation::FieldTexts fieldTexts_;
  TableModel model_;
  std::function<void()> handler_;
  bool writing_ = false;
};

}  // namespace fields
