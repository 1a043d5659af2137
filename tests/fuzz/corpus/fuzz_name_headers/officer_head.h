// 官職編號
#ifndef __OFFICER_H__
#define __OFFICER_H__

#define off_太守	1
#define off_刺史	2
#define off_校尉	3
#define off_都尉	4
// Two tabs separate name and value here, one tab elsewhere.
#define off_司馬		5
#define off_參軍	6	// 官職
#define off_將軍	7
#define off_中郎將	8
