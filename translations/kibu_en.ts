<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>About</name>
    <message numerus="yes">
        <source>Together you have taken %n breaks, %1 of focus, %2 of water.</source>
        <extracomment>%n breaks taken in all, %1 the focus time (e.g. &quot;5h 20m&quot;), %2 the water drunk (e.g. &quot;1.5 L&quot;). English: &quot;Together you have taken 1 break, %1 of focus, %2 of water.&quot; / &quot;... %n breaks, ...&quot;</extracomment>
        <translation>
            <numerusform>Together you have taken %n break, %1 of focus, %2 of water.</numerusform>
            <numerusform>Together you have taken %n breaks, %1 of focus, %2 of water.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Together you have taken %n breaks, %1 of focus.</source>
        <extracomment>%n breaks taken in all, %1 the focus time (e.g. &quot;5h 20m&quot;). English: &quot;Together you have taken 1 break, %1 of focus.&quot; / &quot;... %n breaks, %1 of focus.&quot;</extracomment>
        <translation>
            <numerusform>Together you have taken %n break, %1 of focus.</numerusform>
            <numerusform>Together you have taken %n breaks, %1 of focus.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Break</name>
    <message numerus="yes">
        <source>%n exercises · %1</source>
        <extracomment>%n is the number of exercises done, %1 the break&apos;s length as minutes:seconds (5:00). English: &quot;%n exercises · %1&quot; for every count</extracomment>
        <translation>
            <numerusform>%n exercises · %1</numerusform>
            <numerusform>%n exercises · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day streak</source>
        <extracomment>Days in a row with a break taken. English: &quot;%n day streak&quot; for every count</extracomment>
        <translation>
            <numerusform>%n day streak</numerusform>
            <numerusform>%n day streak</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n emergency skips left today</source>
        <extracomment>English: &quot;1 emergency skip left today&quot; / &quot;%n emergency skips left today&quot;</extracomment>
        <translation>
            <numerusform>%n emergency skip left today</numerusform>
            <numerusform>%n emergency skips left today</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Emergency skip (%n left)</source>
        <extracomment>English: &quot;Emergency skip (%n left)&quot; for every count</extracomment>
        <translation>
            <numerusform>Emergency skip (%n left)</numerusform>
            <numerusform>Emergency skip (%n left)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>a streak&apos;s length. English: &quot;1 day&quot; / &quot;%n days&quot;</extracomment>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row. Keep going!</source>
        <extracomment>the streak is always 3 days or more here. English: &quot;%n days in a row. Keep going!&quot;</extracomment>
        <translation>
            <numerusform>%n day in a row. Keep going!</numerusform>
            <numerusform>%n days in a row. Keep going!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This folder already has %1. Replace them?</source>
        <extracomment>%1 lists the file names. English: &quot;This folder already has %1. Replace it?&quot; / &quot;... Replace them?&quot;</extracomment>
        <translation>
            <numerusform>This folder already has %1. Replace it?</numerusform>
            <numerusform>This folder already has %1. Replace them?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WelcomeBack</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>How long the user was away; fills &quot;You were away for %1, ...&quot;. English: &quot;1 minute&quot; / &quot;%n minutes&quot;</extracomment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
</TS>
