/*
 * Pins the byte layout that the streams write and read, and how the data type table steps over
 * stored values. Integers, strings and nested records are written, compared with a hex listing and
 * read back; damaged input is built by hand and must end in a particular error.
 */
#include "serializer/streams.h"

#include "bytes.h"
#include "serializer/data_types.h"

namespace BinarySerialization {
namespace {

TEST(Streams, VariableLengthIntegers) {
  // Each byte carries seven bits, lowest first, with the top bit set while more follow: 300 is 2 *
  // 128 + 44, giving AC and then 02. Negative values are treated as unsigned 32-bit, so -1 takes
  // five bytes.
  const std::pair<int32_t, const char*> cases[] = {{0, "00"},      {127, "7F"},           {128, "80 01"},
                                                   {300, "AC 02"}, {1 << 14, "80 80 01"}, {-1, "FF FF FF FF 0F"}};
  for (const auto& [value, listing] : cases) {
    SerializerOutput output;
    output.Write7BitEncodedInt(value);
    EXPECT_EQ(output.Buffer(), Bytes(listing));
    EXPECT_EQ(SerializerInput(output.Buffer()).Read7BitEncodedInt(), value);
  }
}

TEST(Streams, StringsCountUtf16Units) {
  // The prefix is the number of UTF-16 units plus one, leaving 0 for no string and 1 for an empty
  // one. The emoji is a surrogate pair, so the last case has three units and starts with 04.
  const std::pair<std::optional<std::string>, const char*> cases[] = {
      {std::nullopt, "00"}, {"", "01"}, {"abc", "04 61 00 62 00 63 00"}, {"é😀", "04 E9 00 3D D8 00 DE"}};
  for (const auto& [text, listing] : cases) {
    SerializerOutput output;
    output.WriteString(text);
    EXPECT_EQ(output.Buffer(), Bytes(listing));
    EXPECT_EQ(SerializerInput(output.Buffer()).ReadString(), text);
  }
}

TEST(Streams, NestedRecordsArePatchedAcrossGrowthAndCanBeLeftEarly) {
  // Starting with room for 1 makes the buffer grow between reserving a length and patching it.
  SerializerOutput output(1);
  const LateWrite count = output.BeginLateWriteInt();
  const SizeTracker outer = output.BeginSizeTrack();
  output.WriteInt16(-2);
  const SizeTracker inner = output.BeginSizeTrack();
  output.WriteByte(9);
  output.WriteSizeTrack(inner);
  output.WriteSizeTrack(outer);
  output.WriteNull();
  output.EndLateWriteInt(count, 2);
  // A record's length leaves out its own four bytes: the outer 7 is 2 for the short, 4 for the
  // inner length and 1 for the inner byte. A null record is the length -1.
  ASSERT_EQ(output.Buffer(), Bytes("02 00 00 00 | 07 00 00 00 FE FF 01 00 00 00 09 | FF FF FF FF"));

  SerializerInput input(output.Buffer());
  EndObject end{};
  int length = 0;
  input.Skip(4);
  ASSERT_TRUE(input.BeginReadSize(end, length));
  EXPECT_EQ(length, 7);
  EXPECT_EQ(input.ReadInt16(), -2);
  input.EndObject(end);
  EXPECT_FALSE(input.BeginReadSize(end));
  input.EndObject(end);
  EXPECT_EQ(input.Remaining(), 0u) << "leaving a null record must not move back";
}

TEST(Streams, AReaderChecksOnceForARunOfReadsAndHandsBackWhatItDidNotRead) {
  const std::string bytes = Bytes("07 | 2A 00 00 00 | 00 00 C0 3F | AA BB");
  SerializerInput input(bytes);
  // One check for 1 + 4 + 4 bytes covers the three unchecked reads; 2 of the 11 bytes are left, so
  // asking for 3 more fails.
  input.EnsureNext(9);
  EXPECT_EQ(input.ReadByteUnchecked(), 7);
  EXPECT_EQ(input.ReadIntUnchecked(), 42);
  EXPECT_EQ(input.ReadFloatUnchecked(), 1.5f);
  EXPECT_EQ(input.Buffer().substr(input.PositionInBuffer()), Bytes("AA BB"));
  EXPECT_THAT([&] { input.EnsureNext(3); }, FailsWith("Trying to read pass the stream!"));

  EXPECT_EQ(input.FinishRead(), Bytes("AA BB"));
  EXPECT_THAT([&] { input.ReadByte(); }, FailsWith("Trying to read pass the stream!"));
  input.SetStream(std::string_view(bytes).substr(1));
  EXPECT_EQ(input.ReadInt(), 42);
}

TEST(Streams, DamagedLengthsAreRefused) {
  using Read = void (*)(SerializerInput&);
  const Read text = [](SerializerInput& input) { input.ReadString(); };
  const Read record = [](SerializerInput& input) {
    EndObject end{};
    input.BeginReadSize(end);
    input.ReadCount(end);
  };
  // The second text claims 2147483646 units, whose byte count no longer fits in 32 bits. Of the
  // negative record lengths, -1 alone means null. In the record holding 03 01, the count of 3 must
  // fit in the 1 byte left in that record; the bytes after it do not help.
  const std::tuple<Read, const char*, const char*> cases[] = {
      {text, "", "Trying to read pass the stream!"},
      {text, "FF FF FF FF 07 61 00", "Trying to read pass the stream!"},
      {text, "FF FF FF FF 0F", "Negative length"},
      {text, "80 80 80 80 80 00", "WTF"},
      {record, "FE FF FF FF 00", "Negative length"},
      {record, "02 00 00 00 00", "Trying to read pass the stream!"},
      {record, "02 00 00 00 03 01 | 00 00 00 00", "Trying to read pass the stream!"},
      {record, "05 00 00 00 FF FF FF FF 0F", "Negative length"}};
  for (const auto& entry : cases) {
    const std::string bytes = Bytes(std::get<1>(entry));
    SerializerInput input(bytes);
    EXPECT_THAT([&] { std::get<0>(entry)(input); }, FailsWith(std::get<2>(entry))) << std::get<1>(entry);
  }
}

TEST(DataTypes, EachIdSkipsItsOwnSize) {
  const DataTypesDatabase database;
  const auto skipped = [&](int id, const std::string& bytes) {
    SerializerInput input(bytes);
    database.SkipData(DataType(id), input);
    return input.StreamPosition();
  };
  const size_t widths[] = {1, 1, 2, 1, 2, 4, 8, 2, 4, 8, 4, 8};
  for (int id = 1; id <= 12; ++id) EXPECT_EQ(skipped(id, std::string(9, 'x')), widths[id - 1]) << id;
  EXPECT_EQ(skipped(13, Bytes("00 00")), 1u);
  EXPECT_EQ(skipped(13, Bytes("03 41 00 42 00 00")), 5u);
  EXPECT_EQ(skipped(14, Bytes("FF FF FF FF 00")), 4u);
  EXPECT_EQ(skipped(15, Bytes("02 00 00 00 AA BB 00")), 6u);
  EXPECT_THAT([&] { skipped(15, Bytes("FE FF FF FF")); }, FailsWith("Skip needs to be positive!"));
  EXPECT_THAT([&] { skipped(0, ""); }, FailsWith("Unknown data type None"));
  EXPECT_THAT([&] { skipped(99, ""); }, FailsWith("Unknown data type 99"));
}

TEST(DataTypes, IdsRunOutAt255) {
  DataTypesDatabase database;
  // Ids 1 to 15 are taken already. Registering the same logic again hands out a new id, yet IdOf
  // keeps answering with the first.
  for (int id = 16; id <= 255; ++id) ASSERT_EQ(database.Register<Int32DataTypeLogic>(), DataType(id));
  EXPECT_EQ(database.IdOf<Int32DataTypeLogic>(), DataType(6));
  EXPECT_THAT([&] { database.Register<ByteDataTypeLogic>(); }, FailsWith("To many data types!"));
}

}  // namespace
}  // namespace BinarySerialization
