#!/usr/bin/perl
# Spreadsheet::WriteExcel writing 65536 rows x 20 columns (distinct texts in even columns,
# integers in odd ones) to PATH; prints the milliseconds of filling and saving. The save ends with
# an fsync, as the program's own does.
use strict;
use warnings;
use IO::Handle;
use Spreadsheet::WriteExcel;
use Time::HiRes qw(time);

my $t0 = time;
my $book = Spreadsheet::WriteExcel->new($ARGV[0]) or die "cannot write $ARGV[0]\n";
my $ws = $book->add_worksheet('Sheet1');
for my $r (0 .. 65535) {
  for my $c (0 .. 19) {
    if ($c % 2) { $ws->write_number($r, $c, $r * 20 + $c); }
    else { $ws->write_string($r, $c, "R${r}C$c"); }
  }
}
$book->close();
open(my $written, '<', $ARGV[0]) or die "cannot reopen $ARGV[0]\n";
$written->sync() or die "cannot flush $ARGV[0]\n";
close($written);
printf "%f\n", (time - $t0) * 1e3;
